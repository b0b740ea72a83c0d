#include "app_services/translation/translator_provider.h"
#include "commerce/api/expansions.h"
#include "commerce/cross_promo/cross_promo_props.h"
#include "commerce/expansions/carousel.h"
#include "commerce/resources/resource_display.h"
#include "commerce/shop/shop.h"
#include "engine/device/preferences.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/haptics.h"
#include "engine/ui/layout.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "mobile/lobby/lobby_screens.h"
#include "passengers/body/passenger_body.h"
#include "round/scoring/ranking_item_view.h"
#include "support/game_test.h"
#include "support/lobby_leaderboard.h"

namespace velmora::commerce {
namespace {

using testing::ElementsAre;

class CoinDisplay : public GameTest {
protected:
    UserResourceDisplay& Display(std::string resourceId) {
        return Object::Create("Coins",
                              [&](Object& object) {
                                  auto& display = object.Add<UserResourceDisplay>();
                                  display.resourceId = std::move(resourceId);
                                  display.text = object.AddChild("Text").Add<ui::Text>();
                              })
            .Get<UserResourceDisplay>()
            .operator*();
    }
    std::shared_ptr<IUserResourceService> purse = UserResourcesProvider::GetUserResourceService();
};

TEST_F(CoinDisplay, FollowsItsOwnResourceAndShowsTheLimit) {
    auto& coins = Display("Coins");
    auto& tickets = Display("Tickets");
    purse->IncrementBy("Coins", 4999, "test");
    EXPECT_EQ(coins.text->GetText(), "<sprite=0> 4999");
    purse->IncrementBy("Tickets", 7000, "test");
    EXPECT_EQ(coins.text->GetText(), "<sprite=0> 4999");
    EXPECT_EQ(tickets.text->GetText(), "<sprite=0> 7000");
    purse->IncrementBy("Coins", 1, "test");
    EXPECT_EQ(coins.text->GetText(), fmt::format(fmt::runtime(coins.limitFormat), 5000));
}

class CoinShower : public GameTest {
protected:
    CoinShower() {
        Object::Create("Shower", [&](Object& object) {
            animation = object.Add<FlyingObjectAnimation>();
            animation->coinPrefab = {"Coin", [](Object&) {}};
            auto& total = object.AddChild("Total");
            animation->totalContent = total.Add<ui::Group>();
            animation->totalAmount = total.AddChild("Amount").Add<ui::Text>();
            animation->delayBetweenCoins = {0, 0};
            animation->target = Object::Create("Counter", [](Object& counter) { counter.SetPosition({0, 3, 0}); });
        });
    }

    int CoinsFlying() const { return int(animation->GetObject().Children().size()) - 1; }

    Ref<FlyingObjectAnimation> animation;
};

TEST_F(CoinShower, ShowsTheAmountAndSpawnsEverFewerCoinsForMore) {
    std::vector<int> counts;
    for (const int amount : {0, 20, 21, 30, 50, 100, 200, 500, 1000, 5000})
        counts.push_back(animation->Quantity(amount));
    EXPECT_THAT(counts, ElementsAre(0, 20, 21, 28, 35, 42, 46, 49, 50, 50));

    animation->Play(100);
    Step();
    EXPECT_EQ(animation->totalAmount->GetText(), "<sprite=0> 100");
    ASSERT_TRUE(AdvanceUntil([&] { return CoinsFlying() > 0; }, 2s));
    EXPECT_FALSE(animation->totalContent->GetObject().IsActiveSelf());
    EXPECT_EQ(CoinsFlying(), 42);
    EXPECT_TRUE(AdvanceUntil([&] { return CoinsFlying() == 0; }, 2s));
}

/// Ranks from 1, with the player at `player` when he is on the page.
commerce::LeaderboardScores Page(int entries, int player, bool upper = true, bool lower = true) {
    commerce::LeaderboardScores page;
    for (int rank = 1; rank <= entries; ++rank)
        page.scores.push_back({rank, fmt::format("P{}", rank), 1000 - rank, rank == player});
    if (player > 10) {
        page.playerScore = {player, "Me", 10, true};
        if (upper) page.upperPlayerScore = {player - 1, "Above", 11};
        if (lower) page.lowerPlayerScore = {player + 1, "Below", 9};
    } else if (player > 0) {
        page.playerScore = page.scores[player - 1];
    }
    return page;
}

class LobbyBoard : public GameTest {
protected:
    LobbyBoard() {
        Object::Create("Board", [&](Object& object) { view = AddLobbyLeaderboard(object); });
        Step();
    }

    std::vector<std::string> Column(const Ref<Object>& container) const {
        std::vector<std::string> rows;
        for (const auto& row : container->Children())
            if (!row->IsBeingDestroyed())
                rows.push_back(row->Name() + " " + row->Get<round::RankingItemView>()->playerName->GetText());
        return rows;
    }

    Ref<mobile::MobileLobbyLeaderboardView> view;
};

TEST_F(LobbyBoard, ShowsTheTopTenOrTheTopAndThePlayersNeighbours) {
    EXPECT_FALSE(view->popupContainer->IsActiveSelf());
    view->ShowLeaderboard(Page(12, 10));
    EXPECT_TRUE(view->popupContainer->IsActiveSelf());
    EXPECT_EQ(view->guardOfTheMonthText->GetText(), "P1");
    EXPECT_THAT(Column(view->rankingItemsLeftContainer), ElementsAre("Row P1", "Row P2", "Row P3", "Row P4", "Row P5"));
    EXPECT_THAT(Column(view->rankingItemsRightContainer),
                ElementsAre("Row P6", "Row P7", "Row P8", "Row P9", "Own P10"));

    view->ShowLeaderboard(Page(12, 11));
    EXPECT_THAT(Column(view->rankingItemsRightContainer),
                ElementsAre("Row P6", "Row P7", "Row Above", "Own Me", "Row Below"));
    // Nobody just above him: one more of the best, and the row above him, which has no place, stands empty.
    view->ShowLeaderboard(Page(12, 11, false, false));
    EXPECT_THAT(Column(view->rankingItemsRightContainer), ElementsAre("Row P6", "Row P7", "Row P8", "Own Me"));
    EXPECT_EQ(Column(view->rankingItemsLeftContainer).size(), 6u);
}

TEST_F(LobbyBoard, AnEmptyMonthCrownsNobodyAndAnErrorHidesTheRows) {
    view->guardOfTheMonthText->SetText("Old");
    view->ShowLeaderboard({});
    EXPECT_EQ(view->guardOfTheMonthText->GetText(), "");
    EXPECT_TRUE(Column(view->rankingItemsLeftContainer).empty());

    view->ShowLeaderboard(Page(3, 0));
    view->ShowErrorMessage();
    EXPECT_TRUE(Column(view->rankingItemsLeftContainer).empty());
    EXPECT_TRUE(view->errorMessage->IsActiveSelf());
    EXPECT_FALSE(view->itemsContainer->IsActiveSelf());
    EXPECT_EQ(view->guardOfTheMonthText->GetText(), "");
}

TEST(StorePrices, WhatTheStoreGivesAwayIsFreeInThePlayersLanguage) {
    backend::IAPProduct given, sold;
    given.priceLocalized = "Free";
    given.isoCurrency = backend::LocalizedPrice::NoCurrency;
    sold.priceLocalized = "1,99 €";
    sold.isoCurrency = "EUR";
    app_services::TranslatorProvider::InitTranslator("de");
    EXPECT_EQ(ShownPrice(given), "Gratis");
    EXPECT_EQ(ShownPrice(sold), "1,99 €");
    app_services::TranslatorProvider::InitTranslator("en");
    EXPECT_EQ(ShownPrice(given), "Free");
}

TEST(BatHits, SoundsFollowTheSwingsSpeedEvenWhenItIsNoNumber) {
    const float infinite = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<int> chosen;
    for (const float speed : {-1.f, 0.f, 0.5f, 1.6f, 2.9f, 3.f, 3.5f, infinite, nan})
        chosen.push_back(HitSoundIndex(speed, 4));
    EXPECT_THAT(chosen, ElementsAre(0, 0, 0, 2, 3, 3, 3, 3, 0));
}

/// The bat in a hand that can feel it, its campaign visited or not, and a passenger who walks into its tip.
class BatInHand : public GameTest {
protected:
    static constexpr Color OwnGlow{0.2f, 0.2f, 0.2f, 1};

    void Build(bool visited) {
        if (visited)
            CrossPromoProvider::GetCrossPromoService()->SetCrossPromoActivated(CrossPromoCampaignIds::Mirrowack);
        Object::Create("Bat", [&](Object& object) {
            object.Add<RigidBody>().SetKinematic(true);
            auto& grab = object.Add<GrabInteractable>();
            grab.keepsParent = true;
            bat = object.Add<MirrowackBat>();
            bat->grabInteractable = grab;
            bat->renderer =
                object.Add<MeshRenderer>(nullptr, std::make_shared<Material>(Material{.emission = OwnGlow}));
            bat->weaponBase = object.AddChild("Tip");
            bat->hitCollider = object.Add<SphereCollider>(0.2f).AsTrigger();
            bat->colliders = {bat->hitCollider};
            bat->hitAudios = {foundation::AddSound(object, "fx/bat_hit_1")};
            auto& haptic = object.Add<items::HapticGrabbable>();
            haptic.xrGrabInteractable = grab;
            bat->hapticGrabbable = haptic;
            bat->ghostingVFX =
                object.AddChild("Trail").Add<ParticleSystem>(ParticleSettings{.rate = 30, .loops = true});
            bat->ghostingVFX->emissionEnabled = false;
        });
        hand = Object::Create("Hand", [](Object& object) {
                   auto& hand = object.Add<Hand>(HandSide::Right);
                   object.Add<items::HapticGrabber>().xrBaseController = hand;
               }).Get<Hand>();
        pulses = &Record(hand->GetObject().Add<Haptics>().OnPulse());
        passenger = Object::Create("Passenger", [](Object& object) {
            object.SetPosition({0, 0, 5});
            object.Add<passengers::PassengerViewGeneration>();
            object.AddChild("Chest").Add<BoxCollider>(Vec3(0.4f));
        });
        Step();
    }

    int Strikes() const {
        return int(std::ranges::count(Logged(LogType::Log), std::string("Impacting with Passenger")));
    }
    std::shared_ptr<const Material> Look() const { return bat->renderer->SharedMaterial(); }

    Ref<MirrowackBat> bat;
    Ref<Hand> hand;
    const std::vector<HapticPulse>* pulses = nullptr;
    Ref<Object> passenger;
};

TEST_F(BatInHand, AStrikeJoltsTheHandAndLeavesATrailAndALeaningPassengerIsStruckOnceASecond) {
    Build(true);
    ASSERT_TRUE(hand->Select(*bat->grabInteractable));
    Advance(200ms);
    passenger->SetPosition({});
    Step();
    EXPECT_EQ(Strikes(), 1);
    EXPECT_TRUE(bat->ghostingVFX->IsEmitting());
    Step(2);
    EXPECT_FALSE(pulses->empty());

    // Still in contact, he is struck again once the cooldown is over, and the trail is drawn out.
    Advance(900ms);
    EXPECT_EQ(Strikes(), 1);
    Advance(200ms);
    EXPECT_EQ(Strikes(), 2);
    passenger->SetPosition({0, 0, 5});
    Advance(800ms);
    EXPECT_TRUE(bat->ghostingVFX->IsEmitting());
    Advance(300ms);
    EXPECT_FALSE(bat->ghostingVFX->IsEmitting());

    // Where he is safe, nothing strikes him.
    passenger->Find("Chest")->AddTag(std::string(foundation::tags::RespawnableSafeArea));
    passenger->SetPosition({});
    Advance(2s);
    EXPECT_EQ(Strikes(), 2);
}

TEST_F(BatInHand, GlowsOnlyOnceItsGameHasBeenVisited) {
    Build(false);
    EXPECT_EQ(Look()->emission, Color(0, 0, 0, 1));
    EXPECT_EQ(Look()->color, bat->lockedColor);
    // Locked, it strikes nobody.
    ASSERT_TRUE(hand->Select(*bat->grabInteractable));
    passenger->SetPosition({});
    Advance(1s);
    EXPECT_EQ(Strikes(), 0);

    // What the wait after a visit to its store page ends with.
    bat->SetUnlockedTexture();
    EXPECT_EQ(Look()->emission, OwnGlow);
    EXPECT_EQ(Look()->color, bat->unlockedColor);
}

}  // namespace
}  // namespace velmora::commerce

namespace velmora::commerce {
namespace {

class Carousel : public GameTest {
protected:
    Carousel() {
        Object::Create("Carousel", [&](Object& object) {
            view = object.Add<GameExpansionCarrouselScreen>();
            view->content = object;
            view->highlightAnchor = object.AddChild("Highlight");
            view->defaultAnchor = object.AddChild("Others");
            view->defaultSlots = 0;
            for (const char* id : {ProductIds::ZombieApocalypse, ProductIds::Sentrova})
                view->items.push_back({id, {id}, {id, [](Object&) {}}, {id, [](Object&) {}}});
        });
        Step();
    }

    std::string Highlighted() const {
        const auto shown = view->highlightAnchor->Children();
        return shown.empty() || shown.back()->IsBeingDestroyed() ? "" : shown.back()->Name();
    }
    void Obtain(const char* id) {
        Preferences::SetInt(fmt::format("FreeStore.Owned.{}", id), 1);
        GameExpansionsProvider::OnExpansionPurchased().OnNext({id});
        Step();
    }

    Ref<GameExpansionCarrouselScreen> view;
};

TEST_F(Carousel, OffersWhatIsStillToGetAndGoesWhenNothingIs) {
    EXPECT_EQ(Highlighted(), ProductIds::ZombieApocalypse);
    Obtain(ProductIds::ZombieApocalypse);
    EXPECT_EQ(Highlighted(), ProductIds::Sentrova);
    Obtain(ProductIds::Sentrova);
    EXPECT_FALSE(view->content->IsActiveSelf());
}

}  // namespace
}  // namespace velmora::commerce

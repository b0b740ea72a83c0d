/*
 * Checks five parts of the shop and lobby: resource counters, the coin shower, the lobby
 * leaderboard, store prices and the expansion carousel. Where there is a view to test, a fixture
 * on top of GameTest builds it in code from bare objects and keeps a reference to it. The tests
 * then drive it by direct calls or provider events, and read back texts, child objects and active
 * flags. Where an effect needs frames to come about, Step or AdvanceUntil has to run before the
 * check.
 */
#include "app_services/translation/translator_provider.h"
#include "commerce/api/expansions.h"
#include "commerce/expansions/carousel.h"
#include "commerce/resources/resource_display.h"
#include "commerce/shop/shop.h"
#include "engine/device/preferences.h"
#include "engine/ui/layout.h"
#include "mobile/lobby/lobby_screens.h"
#include "round/scoring/ranking_item_view.h"
#include "support/game_test.h"
#include "support/lobby_leaderboard.h"

namespace velmora::commerce {
namespace {

using testing::ElementsAre;

class CoinDisplay : public GameTest {
protected:
    // The object belongs to the scene and the caller only borrows the display. Each one is named
    // "Coins" whatever its resource, so tests tell two displays apart by the returned reference.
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
    // Initialised after the GameTest base is constructed, so the service is fetched from providers
    // that the base has already set up.
    std::shared_ptr<IUserResourceService> purse = UserResourcesProvider::GetUserResourceService();
};

TEST_F(CoinDisplay, FollowsItsOwnResourceAndShowsTheLimit) {
    auto& coins = Display("Coins");
    auto& tickets = Display("Tickets");
    purse->IncrementBy("Coins", 4999, "test");
    EXPECT_EQ(coins.text->GetText(), "<sprite=0> 4999");
    // 7000 lies above the 5000 at which the coins switch to their limit text, yet the tickets
    // still show the plain number.
    purse->IncrementBy("Tickets", 7000, "test");
    EXPECT_EQ(coins.text->GetText(), "<sprite=0> 4999");
    EXPECT_EQ(tickets.text->GetText(), "<sprite=0> 7000");
    purse->IncrementBy("Coins", 1, "test");
    // 4999 + 1 reaches the limit exactly. The expected text is made from the display's own
    // limitFormat, which is only known at run time, hence fmt::runtime.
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
            // Without a delay between coins the whole shower is in the air at once, so one look
            // can count it.
            animation->delayBetweenCoins = {0, 0};
            animation->target = Object::Create("Counter", [](Object& counter) { counter.SetPosition({0, 3, 0}); });
        });
    }

    // The "Total" child made in the constructor stays there and is not a coin: 43 children mean 42
    // coins.
    int CoinsFlying() const { return int(animation->GetObject().Children().size()) - 1; }

    Ref<FlyingObjectAnimation> animation;
};

TEST_F(CoinShower, ShowsTheAmountAndSpawnsEverFewerCoinsForMore) {
    std::vector<int> counts;
    // Counts match amounts by position. Up to 21 there is a coin for each unit; after that the
    // count lags behind, 28 for 30 and 42 for 100, and it stands at 50 for both 1000 and 5000.
    for (const int amount : {0, 20, 21, 30, 50, 100, 200, 500, 1000, 5000})
        counts.push_back(animation->Quantity(amount));
    EXPECT_THAT(counts, ElementsAre(0, 20, 21, 28, 35, 42, 46, 49, 50, 50));

    animation->Play(100);
    Step();
    EXPECT_EQ(animation->totalAmount->GetText(), "<sprite=0> 100");
    // The amount is shown first and the coins follow, so the test waits for the first coin. By
    // then the total is hidden and all 42 coins, the Quantity of 100, are out.
    ASSERT_TRUE(AdvanceUntil([&] { return CoinsFlying() > 0; }, 2s));
    EXPECT_FALSE(animation->totalContent->GetObject().IsActiveSelf());
    EXPECT_EQ(CoinsFlying(), 42);
    EXPECT_TRUE(AdvanceUntil([&] { return CoinsFlying() == 0; }, 2s));
}

/// Ranks from 1, with the player at `player` when he is on the page.
commerce::LeaderboardScores Page(int entries, int player, bool upper = true, bool lower = true) {
    commerce::LeaderboardScores page;
    // Scores fall as ranks rise: rank 1 has 999 and rank 12 has 988.
    for (int rank = 1; rank <= entries; ++rank)
        page.scores.push_back({rank, fmt::format("P{}", rank), 1000 - rank, rank == player});
    // Past rank 10 the player comes with a row of his own and, if asked for, neighbours one rank
    // either side: 11 gives 10 "Above" and 12 "Below".
    if (player > 10) {
        page.playerScore = {player, "Me", 10, true};
        if (upper) page.upperPlayerScore = {player - 1, "Above", 11};
        if (lower) page.lowerPlayerScore = {player + 1, "Below", 9};
    } else if (player > 0) {
        // Ranks start at 1 and the vector at 0, so player 10 copies scores[9]. A player from 1 to
        // 10 must therefore not exceed entries. With 0 playerScore keeps its default.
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
        // Rows of an earlier page may still hang in the container until they are destroyed.
        // Skipping them lets a test show two pages in a row without a Step between.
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

    // Rank 11 costs the right column three of its places: ranks 8 to 10 give way to the player and
    // his two neighbours.
    view->ShowLeaderboard(Page(12, 11));
    EXPECT_THAT(Column(view->rankingItemsRightContainer),
                ElementsAre("Row P6", "Row P7", "Row Above", "Own Me", "Row Below"));
    // Nobody just above him: one more of the best, and the row above him, which has no place, stands empty.
    view->ShowLeaderboard(Page(12, 11, false, false));
    EXPECT_THAT(Column(view->rankingItemsRightContainer), ElementsAre("Row P6", "Row P7", "Row P8", "Own Me"));
    // The left column, five rows long before, now counts six, the empty one included.
    EXPECT_EQ(Column(view->rankingItemsLeftContainer).size(), 6u);
}

TEST_F(LobbyBoard, AnEmptyMonthCrownsNobodyAndAnErrorHidesTheRows) {
    // The old name is planted so that an empty page has to clear it, not merely leave the text
    // alone.
    view->guardOfTheMonthText->SetText("Old");
    view->ShowLeaderboard({});
    EXPECT_EQ(view->guardOfTheMonthText->GetText(), "");
    EXPECT_TRUE(Column(view->rankingItemsLeftContainer).empty());

    // Rows are put up first so that the error has something to remove.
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
    // The free product carries the NoCurrency marker and has its text translated; the one priced
    // in EUR keeps its text as the store wrote it.
    given.isoCurrency = backend::LocalizedPrice::NoCurrency;
    sold.priceLocalized = "1,99 €";
    sold.isoCurrency = "EUR";
    app_services::TranslatorProvider::InitTranslator("de");
    EXPECT_EQ(ShownPrice(given), "Gratis");
    EXPECT_EQ(ShownPrice(sold), "1,99 €");
    app_services::TranslatorProvider::InitTranslator("en");
    EXPECT_EQ(ShownPrice(given), "Free");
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
            // Both templates of an item are named after its product id, which is what lets
            // Highlighted return an id.
            for (const char* id : {ProductIds::ZombieApocalypse, ProductIds::Sentrova})
                view->items.push_back({id, {id}, {id, [](Object&) {}}, {id, [](Object&) {}}});
        });
        Step();
    }

    std::string Highlighted() const {
        // The newest child counts. One that is already being destroyed counts as nothing shown, as
        // does an empty anchor.
        const auto shown = view->highlightAnchor->Children();
        return shown.empty() || shown.back()->IsBeingDestroyed() ? "" : shown.back()->Name();
    }
    void Obtain(const char* id) {
        // Ownership is stored before the purchase is announced, so a listener that asks what is
        // owned gets the new answer.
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
    // The content is the carousel's own object, so with both products owned the whole carousel
    // goes inactive.
    EXPECT_FALSE(view->content->IsActiveSelf());
}

}  // namespace
}  // namespace velmora::commerce

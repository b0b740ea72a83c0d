#include "commerce/shop/in_game_shop.h"
#include "app_services/api/feature_toggles.h"
#include "commerce/api/expansions.h"
#include "engine/device/preferences.h"
#include "engine/ui/rect.h"
#include "multiplayer/api/execute_on_multiplayer.h"
#include "multiplayer/api/match_provider.h"
#include "round/api/environment.h"
#include "scenes/shop/play_shop.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::scenes {
namespace {

using commerce::ProductIds;
using multiplayer::MultiplayerMatchState;
using round::EnvironmentEvent;

/// Says whether the match's scene is the one loaded.
struct InAMatch final : multiplayer::IGetIsMultiplayerMatch {
    explicit InAMatch(bool isMatch) : isMatch(isMatch) {}
    bool Execute() const override { return isMatch; }
    bool isMatch;
};

/// The shop's panel as the play scenes have it, between flights or a match's rounds.
class InGameShop : public GameTest {
protected:
    static constexpr Seconds Tween = 600ms;

    InGameShop() {
        using app_services::FeatureTogglesIds;
        for (const auto* toggle :
             {FeatureTogglesIds::IsZombieApocalypseEnabled, FeatureTogglesIds::IsHalloweenPackEnabled,
              FeatureTogglesIds::IsIntimidationPackEnabled, FeatureTogglesIds::IsSentrovaEnabled})
            toggles.Set(toggle, true);
    }

    void Open(bool isMatch) {
        Provider::Set<multiplayer::IGetIsMultiplayerMatch>(std::make_shared<InAMatch>(isMatch));
        scene = Object::Create("Play", [](Object& play) { AddInGameShop(play); });
        Step();
    }

    static void Own(const char* productId) { Preferences::SetInt(fmt::format("FreeStore.Owned.{}", productId), 1); }
    static void Obtain(const char* productId) {
        Own(productId);
        commerce::GameExpansionsProvider::OnExpansionPurchased().OnNext({productId});
    }

    bool IsShown() const { return scene->Find("InGameShop")->IsActiveSelf(); }
    /// The cards in a slot, by their width: the highlighted form is the wider.
    std::vector<std::pair<std::string, float>> Slot(std::string_view name) const {
        std::vector<std::pair<std::string, float>> cards;
        const auto slot = scene->Find(name);
        if (!slot->IsActiveSelf()) return cards;
        for (const auto& card : slot->Children()) {
            if (!card->IsBeingDestroyed()) cards.emplace_back(card->Name(), ui::Rect::Of(*card->Find("Card")).size.x);
        }
        return cards;
    }

    ToggleOverrides toggles;
    Ref<Object> scene;
};

TEST_F(InGameShop, InAMatchOpensOnTheResultsAndClosesAsTheNextRoundStarts) {
    const auto state = multiplayer::MultiplayerMatchProvider::CurrentMultiplayerState();
    state.Set({MultiplayerMatchState::Round});
    Open(true);
    EXPECT_FALSE(IsShown());

    for (const auto phase : {MultiplayerMatchState::GateClosed, MultiplayerMatchState::Results}) {
        state.Set({phase});
        Advance(Tween);
    }
    ASSERT_TRUE(IsShown());
    EXPECT_THAT(Slot("Highlight"), testing::ElementsAre(testing::Pair("shop.zombie", 460)));
    EXPECT_THAT(Slot("Others"),
                testing::ElementsAre(testing::Pair("shop.halloween", 400), testing::Pair("shop.premium", 400),
                                     testing::Pair("shop.sentrova", 400)));
    for (const auto phase : {MultiplayerMatchState::FlightResults, MultiplayerMatchState::Waiting}) {
        state.Set({phase});
        Advance(Tween);
        EXPECT_TRUE(IsShown());
    }
    state.Set({MultiplayerMatchState::Round});
    Step();
    EXPECT_TRUE(IsShown()) << "shrinks away";
    Advance(Tween);
    EXPECT_FALSE(IsShown());

    // A shop made while the results stand opens at once.
    scene->Destroy();
    state.Set({MultiplayerMatchState::Results});
    Step();
    Open(true);
    EXPECT_TRUE(IsShown());
}

TEST_F(InGameShop, InSinglePlayOffersWhatIsLeftAsThePlaneLeavesAndClosesWithTheLast) {
    Own(ProductIds::ZombieApocalypse);
    Own(ProductIds::HalloweenPack);
    Open(false);
    const auto environment = round::EnvironmentProvider::EnvironmentEventSubject();
    for (const auto event : {EnvironmentEvent::Explode, EnvironmentEvent::Win, EnvironmentEvent::TimesUp}) {
        environment.OnNext(event);
        Advance(Tween);
        EXPECT_FALSE(IsShown()) << int(event);
    }
    environment.OnNext(EnvironmentEvent::FlyAboutToExplode);
    Advance(Tween);
    ASSERT_TRUE(IsShown());
    // Two left: the second also in its highlighted form.
    EXPECT_THAT(Slot("Highlight"), testing::ElementsAre(testing::Pair("shop.premium", 460)));
    EXPECT_THAT(Slot("Others"), testing::ElementsAre(testing::Pair("shop.sentrova", 460)));

    Obtain(ProductIds::PremiumTools);
    Step();
    EXPECT_THAT(Slot("Highlight"), testing::ElementsAre(testing::Pair("shop.sentrova", 460)));
    EXPECT_THAT(Slot("Others"), testing::IsEmpty());
    Obtain(ProductIds::Sentrova);
    Advance(Tween);
    EXPECT_FALSE(IsShown());

    // With nothing left to get, the next flight's departure leaves it closed.
    environment.OnNext(EnvironmentEvent::InitBoarding);
    environment.OnNext(EnvironmentEvent::FlyAway);
    Advance(Tween);
    EXPECT_FALSE(IsShown());
}

}  // namespace
}  // namespace velmora::scenes

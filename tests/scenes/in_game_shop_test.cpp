/*
 * Puts the in-game shop into a bare play scene and checks when it opens and closes, which cards it
 * offers, and that it leaves the result board free on several screen shapes. In a match the
 * multiplayer state drives the panel, in single play the environment events do, and ownership
 * comes from stored preferences together with a purchase event. Each test prepares ownership or
 * state first, then calls Open, and gives the panel time to grow or shrink before it looks.
 */
#include "commerce/shop/in_game_shop.h"
#include "app_services/api/feature_toggles.h"
#include "commerce/api/expansions.h"
#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "mobile/api/mobile_state.h"
#include "multiplayer/api/execute_on_multiplayer.h"
#include "multiplayer/api/match_provider.h"
#include "round/api/environment.h"
#include "scenes/booth/layout.h"
#include "scenes/places/props.h"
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
    // How long the tests wait for the panel to open or close. It must not be shorter than the
    // panel's own animation, or the checks would see it halfway.
    static constexpr Seconds Tween = 600ms;

    InGameShop() {
        using app_services::FeatureTogglesIds;
        // With these four toggles on, what a test finds on offer depends on what the player owns.
        for (const auto* toggle :
             {FeatureTogglesIds::IsZombieApocalypseEnabled, FeatureTogglesIds::IsHalloweenPackEnabled,
              FeatureTogglesIds::IsIntimidationPackEnabled, FeatureTogglesIds::IsSentrovaEnabled})
            toggles.Set(toggle, true);
    }

    // The answer to whether this is a match is registered before the panel is made, so the panel
    // can ask for it as soon as it exists.
    void Open(bool isMatch) {
        Provider::Set<multiplayer::IGetIsMultiplayerMatch>(std::make_shared<InAMatch>(isMatch));
        scene = Object::Create("Play", [](Object& play) { AddInGameShop(play); });
        Step();
    }

    // Changes only the stored flag and tells nobody, so it suits what is owned before the shop
    // opens.
    static void Own(const char* productId) { Preferences::SetInt(fmt::format("FreeStore.Owned.{}", productId), 1); }
    // The flag is stored before the event goes out. In the other order, a panel that reads
    // ownership while answering the event would still find the product for sale.
    static void Obtain(const char* productId) {
        Own(productId);
        commerce::GameExpansionsProvider::OnExpansionPurchased().OnNext({productId});
    }

    bool IsShown() const { return scene->Find("InGameShop")->IsActiveSelf(); }
    /// The cards in a slot, by their width: the highlighted form is the wider.
    std::vector<std::pair<std::string, float>> Slot(std::string_view name) const {
        std::vector<std::pair<std::string, float>> cards;
        const auto slot = scene->Find(name);
        // A hidden slot counts as empty, whatever cards are still under it.
        if (!slot->IsActiveSelf()) return cards;
        for (const auto& card : slot->Children()) {
            // A destroyed card can stay among the children for a while after the offers change, so
            // it is left out. The width is that of the inner "Card" object.
            if (!card->IsBeingDestroyed()) cards.emplace_back(card->Name(), ui::Rect::Of(*card->Find("Card")).size.x);
        }
        return cards;
    }

    ToggleOverrides toggles;
    Ref<Object> scene;
};

TEST_F(InGameShop, InAMatchOpensOnTheResultsAndClosesAsTheNextRoundStarts) {
    const auto state = multiplayer::MultiplayerMatchProvider::CurrentMultiplayerState();
    // The shop is opened in the middle of a round, where it must stay closed.
    state.Set({MultiplayerMatchState::Round});
    Open(true);
    EXPECT_FALSE(IsShown());

    for (const auto phase : {MultiplayerMatchState::GateClosed, MultiplayerMatchState::Results}) {
        state.Set({phase});
        Advance(Tween);
    }
    ASSERT_TRUE(IsShown());
    // A width of 460 is the highlighted form and 400 the plain one: one product is highlighted and
    // the other three are plain.
    EXPECT_THAT(Slot("Highlight"), testing::ElementsAre(testing::Pair("shop.zombie", 460)));
    EXPECT_THAT(Slot("Others"),
                testing::ElementsAre(testing::Pair("shop.halloween", 400), testing::Pair("shop.premium", 400),
                                     testing::Pair("shop.sentrova", 400)));
    // Once open on the results, the panel must stay through the next two states as well. Only the
    // start of a round closes it.
    for (const auto phase : {MultiplayerMatchState::FlightResults, MultiplayerMatchState::Waiting}) {
        state.Set({phase});
        Advance(Tween);
        EXPECT_TRUE(IsShown());
    }
    state.Set({MultiplayerMatchState::Round});
    // One frame after the round begins the panel is still active, because it is hidden only when
    // its closing animation ends.
    Step();
    EXPECT_TRUE(IsShown()) << "shrinks away";
    Advance(Tween);
    EXPECT_FALSE(IsShown());

    // A shop made while the results stand opens at once.
    scene->Destroy();
    // The state is already Results when the new panel is made and does not change again, so the
    // panel has to read the current value and cannot rely on a change. The frame lets the
    // destroyed scene go first.
    state.Set({MultiplayerMatchState::Results});
    Step();
    Open(true);
    EXPECT_TRUE(IsShown());
}

TEST_F(InGameShop, InSinglePlayOffersWhatIsLeftAsThePlaneLeavesAndClosesWithTheLast) {
    // With two of the four products owned beforehand, the premium tools and Sentrova are left to
    // offer.
    Own(ProductIds::ZombieApocalypse);
    Own(ProductIds::HalloweenPack);
    Open(false);
    const auto environment = round::EnvironmentProvider::EnvironmentEventSubject();
    // None of these three events is the plane's departure, so each must leave the panel closed.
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

    // A purchase while the panel is open changes the cards within a frame, without closing it.
    // Sentrova moves up to the highlight and the other slot empties.
    Obtain(ProductIds::PremiumTools);
    Step();
    EXPECT_THAT(Slot("Highlight"), testing::ElementsAre(testing::Pair("shop.sentrova", 460)));
    EXPECT_THAT(Slot("Others"), testing::IsEmpty());
    // Buying the last product closes the panel, so this time the animation has to run out before
    // the check.
    Obtain(ProductIds::Sentrova);
    Advance(Tween);
    EXPECT_FALSE(IsShown());

    // With nothing left to get, the next flight's departure leaves it closed.
    environment.OnNext(EnvironmentEvent::InitBoarding);
    environment.OnNext(EnvironmentEvent::FlyAway);
    Advance(Tween);
    EXPECT_FALSE(IsShown());
}

/// Where a thing's models fall on the screen, as the camera sees them.
Box OnScreen(Object& thing, const Camera& eye) {
    // The box starts inside out, with the greatest minimum and the lowest maximum, so the first
    // point sets both. A thing without renderers leaves it that way.
    Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const auto& renderer : thing.GetAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        // The three bits of corner choose between minimum and maximum on x, y and z: corner 5,
        // binary 101, takes the greatest x, the least y and the greatest z. All eight are needed,
        // since perspective can make any of them the outermost on the screen.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z};
            const Vec2 seen = Vec2(eye.WorldToScreenPoint(point));
            box = {glm::min(box.min, seen), glm::max(box.max, seen)};
        }
    }
    return box;
}

TEST_F(InGameShop, InSinglePlayTheOffersStandBesideTheResultBoardFromTheNarrowestScreenToTheWidest) {
    Open(false);
    // The camera takes both its pose and its field of view from the layout's Results node, so the
    // measurement follows that node if it is changed.
    const auto& results = scenes::layout::CameraNodes[mobile::CameraNodes::Results];
    auto& eye = Object::Create("Camera").SetPose(results.spot.ToPose()).Add<Camera>();
    eye.fieldOfView = results.fieldOfView;
    // The scene made by Open holds only the shop, so the board is added here at its place in the
    // layout.
    auto& board = AddProp(*scene, "booth/result_screen", scenes::layout::ResultBoard.spot);
    round::EnvironmentProvider::EnvironmentEventSubject().OnNext(EnvironmentEvent::FlyAway);
    Advance(Tween);
    ASSERT_TRUE(IsShown());

    // 16:9 at two sizes, 4:3 and 21:9.
    for (const auto& [width, height] : {std::pair(1280, 720), {960, 540}, {1024, 768}, {1680, 720}}) {
        Screen::Resize(width, height);
        // The panel has to be laid out for the new size before it is measured.
        Step();
        const Box panel = ui::Rect::Of(*scene->Find("Offer")).ScreenBox();
        const Box frame = OnScreen(board, eye);
        const auto size = fmt::format("{}x{}", width, height);
        // The part of the frame that lies within the panel must be empty. A frame that ends at x =
        // 700 passes if the offers begin at 720 and fails if they begin at 680 at the same height.
        EXPECT_TRUE(frame.Within(panel).IsEmpty())
            << size << ": the frame ends at " << frame.max.x << ", the offers begin at " << panel.min.x;
        // Not overlapping is not enough: the frame must not run off the left edge, nor the offers
        // off the right one.
        EXPECT_GE(frame.min.x, 0) << size;
        EXPECT_LE(panel.max.x, float(width)) << size;
    }
    // The size is set through a static call and would outlast this test.
    Screen::Resize(1280, 720);
}

}  // namespace
}  // namespace velmora::scenes

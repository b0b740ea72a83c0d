/*
 * Builds the five tutorial steps, each on a canvas of its own, and the button that skips them. A
 * local Overlay makes a step's canvas, then adds the cards, arrows and rings that the step's
 * fields refer to. These start hidden, and nothing here decides when they appear. The steps join
 * the screen view's list in the order they are built, so the order of the blocks in
 * AddTutorialOverlay is the order of that list.
 */
#include "foundation/layers.h"
#include "foundation/tween/tweeners.h"
#include "mobile/tutorial/mobile_tutorial_screens.h"
#include "scenes/hud/hud.h"

namespace velmora::scenes {
namespace {

using mobile::CameraNodes;
using mobile::Lesson;

// Passed to kit::Screen for each step's canvas, so all five share one order.
constexpr int OverlayOrder = 10;
constexpr float CardWidth = 620;
/// At the top a card stands between the wanted board's heading and the flight board, narrower than at the bottom.
constexpr float TopCardWidth = 490;
// Offsets count upwards, so the negative second value moves the card down from the top edge; the
// first moves it 78 to the left.
constexpr Vec2 TopCardPlace{-78, -kit::Gap};

/// An icon and a few words, at the edge that leaves the lesson's things in view.
ui::Layout& AddCard(ui::Canvas& overlay, Vec2 edge, std::string_view icon, std::string_view key) {
    // Only the top edge gets the narrow card and the sideways shift. With ui::Bottom the card is
    // 620 wide, centred, and raised by kit::Margin.
    const bool top = edge == ui::Top;
    auto& card =
        kit::Card(overlay, std::string(key), palette::Navy).Wide(top ? TopCardWidth : CardWidth).Padded(20, 14).Gap(16);
    const Vec2 place = top ? TopCardPlace : Vec2(0, kit::Margin);
    card.At(edge, place.x, place.y).Hidden();
    card.GetObject().Get<ui::Image>()->Bordered(3, palette::Sky);
    kit::PopIn(card);
    kit::Badge(card, icon, palette::Sky, 56);
    kit::Label(card, key, kit::Strong).Aligned(ui::Left).Growing();
    return card;
}

// Runs back and forth between two values without end. The type of both comes from the tweener's
// own field, so one helper serves positions, scales and opacities. The duration is the same for
// all, which keeps two sways on one element in step.
template <class Tweener>
Tweener& Sway(kit::Parent element, decltype(Tweener::from) from, decltype(Tweener::from) to) {
    auto& tweener = element->Add<Tweener>();
    tweener.from = from;
    tweener.to = to;
    tweener.curve = foundation::curves::InOut();
    tweener.duration = 450ms;
    tweener.loop = tweener.pingPong = true;
    return tweener;
}

/// A yellow arrow that nudges along this line.
ui::Image& AddArrow(kit::Parent parent, std::string_view icon, Vec2 nudge) {
    auto& arrow = kit::Badge(parent, icon, palette::Yellow, 52).Named("Pointer").Hidden();
    Sway<foundation::PositionTweener>(arrow, {}, {nudge, 0});
    return arrow;
}

// Remembers the canvas of the latest step, and the other methods draw on it. AddStep has to come
// first, because canvas_ is null until then, and whatever belongs to a step must be added before
// the next AddStep. It keeps references to the rig and the screen view, so it must not outlive the
// call that made it.
class Overlay {
public:
    Overlay(Object& scene, const PlayerRig& rig, round::ScreenView& screens)
        : root_(scene.AddChild("Tutorial overlay")), rig_(rig), screens_(screens) {}

    template <class Step>
    Step& AddStep() {
        canvas_ = &kit::Screen(root_, "Step", OverlayOrder);
        auto& step = canvas_->GetObject().Add<Step>();
        screens_.mobileScreens.emplace_back(step);
        return step;
    }

    /// A card with a button of its own.
    Lesson Note(Vec2 edge, std::string_view icon, std::string_view key) const {
        // Sets only the card and its button. The lesson's pointer and canvas stay empty unless the
        // caller fills them in, as the luggage search does.
        auto& card = AddCard(*canvas_, edge, icon, key);
        return {card.GetObject(), kit::MainButton(card, "common.ok").AtLeast(96, 0).Named("Got it")};
    }

    /// A card that waits for the camera button it points at.
    Lesson PointAt(int node, Vec2 edge, std::string_view icon, std::string_view key) const {
        const auto button = rig_.cinematics.buttons.at(node);
        // The arrow is a child of the camera button, on the rig's screen and not on the step's
        // canvas. Hiding the step's canvas would not hide it, so the lesson also carries the arrow
        // and the screen it stands on.
        auto& arrow = AddArrow(*button, "arrow_back", {14, 0}).At(ui::Right, 62);
        return {AddCard(*canvas_, edge, icon, key).GetObject(), button, arrow.GetObject(), rig_.screen};
    }

    void MarkWand(const Ref<Object>& wand) const {
        // The fill is fully transparent, so that only the border of 5 is seen and the wand shows
        // through the ring.
        auto& ring = kit::Shape(*canvas_, palette::Yellow.WithAlpha(0), ui::Image::Round).Bordered(5, palette::Yellow);
        // The pivot is set after At, so that a position counted from the bottom left corner gives
        // the ring's middle. Scaling then spreads evenly round that point, from 84 to about 101
        // across at 1.2.
        ring.Sized(84, 84).At(ui::BottomLeft).Hidden().GetRect().pivot = ui::Center;
        Sway<foundation::ScaleTweener>(ring, Vec3(1), Vec3(1.2f));
        // It fades as it grows, like a ping.
        Sway<foundation::CanvasGroupTweener>(ring, 1, 0.45f).canvasGroup = ring.GetObject().Add<ui::Group>();
        auto& marker = canvas_->GetObject().Add<mobile::ScannerMarker>();
        marker.scanner3D = wand;
        marker.scannerUI = ring.GetRect();
    }

private:
    Object& root_;
    const PlayerRig& rig_;
    round::ScreenView& screens_;
    ui::Canvas* canvas_ = nullptr;
};

Ref<Object> FindWand(Object& scene) {
    Ref<Object> wand;
    scene.Visit([&](Object& object) {
        // The first tagged object met is kept and later ones are ignored. With none in the scene
        // the result is an empty Ref, which goes into the markers as it is.
        if (!wand && object.HasTag(foundation::tags::Scanner)) wand = object;
    });
    return wand;
}

void AddSkipButton(Object& scene, const PlayerRig& rig) {
    const auto& question = AddConfirmation(scene, "Skip", "hud.skip_title", "hud.skip_text");
    auto& skip = scene.AddChild("Skip tutorial").Add<mobile::SkipFTUEButton>();
    // Placed on the rig's screen, not on a step's canvas, so the button belongs to no single step.
    skip.button =
        kit::Button(rig.screen, "hud.skip", "skip_next", kit::Dark).At(ui::BottomLeft, kit::Margin, kit::Margin);
    skip.confirmationPopup = question.GetObject();
    skip.confirmationButton = question.acceptButton;
}

}  // namespace

void AddTutorialOverlay(Object& scene, const PlayerRig& rig, const Hud& hud, round::ScreenView& screens) {
    Overlay overlay(scene, rig, screens);
    const auto wand = FindWand(scene);

    auto& pockets = overlay.AddStep<mobile::MobileScreenFTUEStep1>();
    pockets.instructions = overlay.Note(ui::Top, "sensors", "hud.lesson_wand");
    pockets.itemGrabbedReaction = overlay.PointAt(CameraNodes::Stamps, ui::Bottom, "block", "hud.lesson_deny");
    overlay.MarkWand(wand);

    auto& luggage = overlay.AddStep<mobile::MobileScreenFTUEStep2>();
    luggage.openLuggageInstructions = overlay.PointAt(CameraNodes::Luggage, ui::Top, "luggage", "hud.lesson_open");
    luggage.inspectLuggageInstructions = overlay.Note(ui::Bottom, "search", "hud.lesson_search");
    // Note left these fields empty. The arrow hangs below the forbidden items, which have their
    // own canvas, so that canvas is recorded beside it.
    luggage.inspectLuggageInstructions.pointer =
        AddArrow(hud.forbiddenItems, "arrow_upward", {0, -14}).At(ui::Top, 0, -140).GetObject();
    luggage.inspectLuggageInstructions.canvas = hud.forbiddenItems;
    luggage.itemGrabbedReaction = overlay.PointAt(CameraNodes::Stamps, ui::Bottom, "block", "hud.lesson_deny");

    auto& wanted = overlay.AddStep<mobile::MobileScreenFTUEStep3>();
    // At the bottom, so that the wanted board stays in view while it is explained.
    wanted.inspectSuspectInstructions = overlay.PointAt(CameraNodes::Face, ui::Bottom, "face", "hud.lesson_face");

    auto& stubborn = overlay.AddStep<mobile::MobileScreenFTUEStep4>();
    stubborn.intimidatePassengerInstructions = overlay.Note(ui::Top, "swipe", "hud.lesson_stubborn");
    // Rings belong to the canvas they were drawn on, so this step needs a second one for the same
    // wand.
    overlay.MarkWand(wand);

    auto& honest = overlay.AddStep<mobile::MobileScreenFTUEStep5>();
    honest.instructions = overlay.Note(ui::Top, "check_circle", "hud.lesson_approve");
    // At the top: the plane is leaving by then, and the shop between flights takes the bottom right.
    honest.congratulationsStep1 = overlay.Note(ui::Top, "emoji_events", "hud.lesson_done");
    // The three cards of this step share one edge, and so the same place and width. They would
    // cover each other if shown together.
    honest.congratulationsStep2 = overlay.Note(ui::Top, "timer", "hud.lesson_rules");

    AddSkipButton(scene, rig);
}

}  // namespace velmora::scenes

/*
 * Implements small interface components that share little beyond a glide threshold and the
 * keyboard's height. The two keyboard components move a rectangle between its resting place,
 * remembered at creation, and a raised one, the panel by a replaceable coroutine and the heading
 * by a target that it chases in Update. The radial layout and the grid compute positions or cell
 * sizes in one pass when applied. The rest react to clicks, timers or frames by switching objects
 * on and off, scaling or moving them.
 */
#include "mobile/widgets/layout_pieces.h"

#include <limits>

#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace velmora::mobile {
namespace {

// Each step covers a fraction of what is left, so a glide only approaches its target; within this
// distance it is put exactly there.
constexpr float GlideEndDistance = 0.1f;

// The tolerance is relative, 0.00036 degrees at 360. The sign counts: a sweep of -360 differs by
// 720 and is not a full circle.
bool IsFullCircle(float sweep) { return std::abs(360 - sweep) < std::max(std::abs(sweep), 360.0f) * 1e-6f; }

bool IsFadedOutAbove(const Object& object) {
    for (auto above = object.Parent(); above; above = above->Parent()) {
        if (const auto group = above->Get<ui::Group>(); group && group->opacity <= 0) return true;
    }
    return false;
}

}  // namespace

int KeyboardSafePanel::GetKeyboardHeight() { return std::max(Device::Get().softKeyboardHeight, 0); }

void KeyboardSafePanel::OnCreated() {
    if (!panelToShift) panelToShift = ui::Rect::Of(GetObject());
    if (!rootCanvas) rootCanvas = GetObject().GetInParents<ui::Canvas>();
    basePos_ = panelToShift->position;
    inputField->OnSelected().Subscribe(*this, [this] { Run(Lift()); });
    inputField->OnDeselected().Subscribe(*this, [this] { Run(Lower()); });
}

void KeyboardSafePanel::Update() {
    // The system has closed the keyboard.
    if (inputSelected_ && GetKeyboardHeight() == 0) inputField->Deselect();
}

void KeyboardSafePanel::Run(Task<> routine) {
    // The previous routine is dropped first, so that a lift and a lowering never pull the panel
    // against each other. This also ends a Lift that is still waiting for a keyboard.
    moveRoutine_.Dispose();
    moveRoutine_ = std::move(routine).Start(*this);
}

Task<> KeyboardSafePanel::Lift() {
    co_await rx::WaitUntil([] { return GetKeyboardHeight() > 0; });
    SetEditing(true);
    // Without a canvas above it the panel is measured in pixels, and nothing bounds the lift.
    const float scale = rootCanvas ? rootCanvas->ScaleFactor() : 1;
    const float limit = rootCanvas ? rootCanvas->Size().y / 2 : std::numeric_limits<float>::max();
    const float fieldBottom = inputField->GetRect().ScreenBox().min.y;
    // Pixels become canvas units before the padding is added. With a keyboard of 800 pixels, a
    // field bottom at 500, scale 2 and padding 20, the panel rises 300 / 2 + 20 = 170. A field
    // already high enough gives a negative shortfall, which the clamp below turns into no lift.
    const float shortfall = (float(GetKeyboardHeight()) - fieldBottom) / scale + extraPadding;
    co_await GlideTo(basePos_ + Vec2(0, std::clamp(shortfall, 0.0f, limit)));
}

Task<> KeyboardSafePanel::Lower() {
    SetEditing(false);
    co_await GlideTo(basePos_);
}

Task<> KeyboardSafePanel::GlideTo(Vec2 target) {
    while (glm::distance(panelToShift->position, target) > GlideEndDistance) {
        panelToShift->position = Lerp(panelToShift->position, target, Time::DeltaSeconds(Clock::Real) * moveSpeed);
        co_await rx::NextFrame();
    }
    panelToShift->position = target;
}

void KeyboardSafePanel::SetEditing(bool editing) {
    inputSelected_ = editing;
    for (const auto& object : objectsToHide) {
        if (object) object->SetActive(!editing);
    }
}

void KeyboardClearHeading::OnCreated() {
    if (!headingToShift) headingToShift = ui::Rect::Of(GetObject());
    rootCanvas_ = GetObject().GetInParents<ui::Canvas>();
    target_ = basePos_ = headingToShift->position;
}

void KeyboardClearHeading::Update() {
    const bool keyboardUp = KeyboardSafePanel::GetKeyboardHeight() > 0;
    // The target is worked out only when the keyboard appears or goes, not while the heading is
    // gliding towards it.
    if (keyboardUp != raised_) {
        raised_ = keyboardUp;
        target_ = basePos_;
        if (keyboardUp) {
            // Measured from where it rests, however far it had come back down.
            const float scale = rootCanvas_->ScaleFactor();
            // Say the scale is 2 and the heading, still 30 units above its rest, has its top at
            // 1060 pixels: its resting top is 1060 - 60 = 1000 pixels, or 500 units. On a canvas
            // 1000 units high with a margin of 40 it must rise 460.
            const float restingTop =
                headingToShift->ScreenBox().max.y + (basePos_.y - headingToShift->position.y) * scale;
            target_.y += std::max(rootCanvas_->Size().y - topMargin - restingTop / scale, 0.0f);
        }
    }
    auto& position = headingToShift->position;
    position = glm::distance(position, target_) > GlideEndDistance
                   ? Lerp(position, target_, std::min(Time::DeltaSeconds(Clock::Real) * moveSpeed, 1.0f))
                   : target_;
}

void RadialLayout::Apply() {
    // Works on a copy, so items that take no slot stay in the list and can be placed by a later
    // Apply.
    auto eligible = items;
    std::erase_if(eligible, [this](const Ref<ui::Rect>& item) { return !item || !IsEligible(item->GetObject()); });
    const auto [spacing, inset] = Divide(int(eligible.size()));
    for (std::size_t k = 0; k < eligible.size(); ++k) {
        Place(*eligible[k], startAngle + (clockwise ? -spacing : spacing) * (float(k) + inset));
    }
}

bool RadialLayout::IsEligible(Object& item) const {
    // Without compacting, only the item's own active flag matters. With it, the item must also be
    // active through its parents, have no disabled graphic, and be neither faded out nor made
    // unusable by its group.
    if (!compactByVisibility) return includeInactive || item.IsActiveSelf();
    const auto graphic = item.Get<ui::Graphic>();
    if (!item.IsActive() || (graphic && !graphic->IsEnabled())) return false;
    const auto group = item.Get<ui::Group>();
    return !group ||
           (group->opacity > 0 && group->interactable && (group->ignoresParentGroups || !IsFadedOutAbove(item)));
}

RadialLayout::Slots RadialLayout::Divide(int count) const {
    const bool sitsInSectors = !packContiguously && !lockToArcEnds;
    const auto inset = [&](float arc) { return sitsInSectors && !IsFullCircle(arc) ? 0.5f : 0.0f; };
    // A lone item stands at the start angle, and the divisions by count - 1 below never meet zero.
    if (count <= 1) return {};

    if (packContiguously) {
        const float spread = sweep / float(count - 1);
        // Five items over 180 degrees have a spread of 45. A least spacing of 60 is used only if
        // the sweep may grow, here to 240; otherwise they fall back to 45.
        const bool fits = expandSweepIfNeeded || minAngularSpacing <= spread;
        return {minAngularSpacing > 0 && fits ? minAngularSpacing : spread};
    }
    // On an open arc, items locked to the ends have one gap fewer than there are items. Three over
    // 180 degrees from 0 stand at 0, 90 and 180 when locked, and at 30, 90 and 150 in sectors. On
    // a full circle the ends meet, so each item needs a gap of its own.
    const float divisions = float(IsFullCircle(sweep) || !lockToArcEnds ? count : count - 1);
    if (enforceMinSpacing && minAngularSpacing > 0 && sweep / divisions < minAngularSpacing) {
        // The grown arc decides the inset: six sectors widened from 50 to 60 degrees close the
        // circle, and the half-slot shift is dropped.
        return {minAngularSpacing, inset(expandSweepIfNeeded ? minAngularSpacing * divisions : sweep)};
    }
    return {sweep / divisions, inset(sweep)};
}

void RadialLayout::Place(ui::Rect& item, float angle) {
    Object& object = item.GetObject();
    if (reparentToCenter) object.SetParent(center ? center : GetObject(), false);
    if (normalizeAnchors) item.anchorMin = item.anchorMax = ui::Center;
    item.position = radius * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    if (!rotateItems) return;
    const Vec3 angles = EulerAngles(object.LocalRotation());
    object.SetLocalRotation(Euler(angles.x, angles.y, angle + rotationOffset));
}

void ResponsiveGrid::AdjustGrid() {
    const int count = GetObject().ChildCount();
    if (count == 0) return;
    auto& grid = *GetObject().Get<ui::Layout>();
    const Vec2 room = grid.GetRect().LaidOutSize() - grid.padding.Total();

    // These values stand if no arrangement leaves room for a cell of positive size.
    grid.spacing = Vec2(minSpacing);
    grid.rows = 1;
    grid.cellSize = {};
    float leastWaste = std::numeric_limits<float>::infinity();
    for (int rows = 1; rows <= count; ++rows) {
        // Only row counts that leave no cell empty are tried. Six children in a room of 320 by 210
        // with spacing 10 get cells of 45 in one row, wasting 165, but cells of 100 in two rows,
        // wasting nothing. On a tie the fewer rows win.
        if (count % rows != 0) continue;
        const Vec2 cells(count / rows, rows);
        const Vec2 forCells = room - minSpacing * (cells - 1.0f);
        const float cell = std::min(forCells.x / cells.x, forCells.y / cells.y);
        const Vec2 unused = glm::max(forCells - cell * cells, 0.0f);
        if (cell <= 0 || unused.x + unused.y >= leastWaste) continue;
        leastWaste = unused.x + unused.y;
        grid.rows = rows;
        grid.cellSize = Vec2(cell);
    }
}

void TabGroup::Start() {
    for (const auto& tab : tabElements) {
        tab.button->OnClick().Subscribe(*this, [this, panel = tab.tabContainer] { ToggleTab(*panel); });
    }
}

void TabGroup::ToggleTab(Object& tabContainer) {
    // Read before everything is hidden; afterwards the open tab would look closed, and its button
    // would open it again.
    const bool wasShown = tabContainer.IsActiveSelf();
    HideAllTabs();
    tabContainer.SetActive(!wasShown);
}

void TabGroup::HideAllTabs() {
    for (const auto& tab : tabElements) tab.tabContainer->SetActive(false);
}

void FixedToScreenNormalized::LateUpdate() {
    GetObject().SetPosition(camera->ScreenToWorldPoint({Vec2(x, y) * Screen::Size(), distance}));
}

void RotatingDisplay::Start() {
    if (elements.empty()) return;
    ShowOnly(0);
    // Ticks count from 0 and element 0 is already up, hence the + 1: with three elements, ticks 0,
    // 1 and 2 show 1, 2 and 0.
    rx::Interval(swapTime).Subscribe(*this, [this](int tick) { ShowOnly((tick + 1) % elements.size()); });
}

void RotatingDisplay::ShowOnly(std::size_t index) {
    for (const auto& element : elements) element->SetActive(element == elements[index]);
}

void PressButtonAnimation::Start() {
    button->OnClick().Subscribe(*this, [this] { PlayAnimation(); });
}

void PressButtonAnimation::PlayAnimation() {
    // Stops a tween still running from an earlier click, so that two never write the scale in
    // turn. Clear leaves the container usable for the next one.
    animation_.Clear();
    foundation::RxTween::Make(initialScale, finalScale, animationDuration, animationCurve)
        .Subscribe(animation_, [this](Vec3 scale) { button->GetObject().SetLocalScale(scale); });
}

void CloseButton::Start() {
    button->OnClick().Subscribe(*this, [this] { container->SetActive(false); });
}

}  // namespace velmora::mobile

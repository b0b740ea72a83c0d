/*
 * Turns screen positions into calls on controls and scroll views. Probing asks the canvases from
 * front to back, each through a freshly laid out sheet, and the first one hit takes the touch. A
 * press stores what it hit under the finger's id, and later drags, the release or a cancel act on
 * that stored target; a click also needs the release to land on the same control. A drag that
 * turns into scrolling takes the control away from the finger, so its release clicks nothing.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/sheet.h"
#include "engine/ui/text.h"

namespace velmora::ui {
namespace {

/// In canvas units.
constexpr float ScrollThreshold = 12;
constexpr float WheelNotch = 60;

template <class Visitor>
void Visit(const Sheet::Element& element, const Visitor& visitor) {
    visitor(element);
    for (const Sheet::Element& child : element.children) Visit(child, visitor);
}

void CollectTexts(const Sheet::Element& root, std::vector<std::string>& texts) {
    Visit(root, [&](const Sheet::Element& element) {
        for (const Graphic* graphic : element.graphics) {
            const auto* text = dynamic_cast<const Text*>(graphic);
            if (text && !text->GetText().empty() && element.tone.opacity > 0) texts.push_back(text->GetText());
        }
    });
}

/// Where a screen position lies on a component's rectangle.
struct Contact {
    /// In canvas units from the rectangle's bottom left.
    Vec2 point;
    Vec2 size;
    bool sideways;
};

// Takes the point into the element's own space, where turning and scaling are undone, and lays the
// whole canvas out to do so. There is no contact if the position misses the canvas or the object
// is not on its sheet.
std::optional<Contact> ContactWith(const Component& component, Vec2 position) {
    const Ref<Canvas> canvas = component.GetObject().GetInParents<Canvas>();
    const auto point = canvas ? canvas->FromScreen(position) : std::nullopt;
    if (!point) return std::nullopt;
    const Sheet sheet(*canvas);
    const Sheet::Element* element = sheet.Find(component.GetObject());
    if (!element) return std::nullopt;
    return Contact{element->FromCanvas(*point) - element->box.min, element->box.Size(), element->ScrollsSideways()};
}

}  // namespace

std::vector<Canvas*> Interface::CanvasesInSight() const {
    const Ref<Camera> camera = Camera::Main();
    // Screen canvases by their order, in front of world canvases by their nearness.
    std::multimap<std::pair<bool, float>, Canvas*> ranked;
    // Keys sort upwards, so world canvases (false) come before screen ones (true), and distances
    // are negated: canvases 5 and 2 away rank as -5 and -2, the farther one first.
    for (const Ref<Canvas>& canvas : canvases_) {
        if (!canvas->IsInWorld()) {
            ranked.insert({{true, canvas->sortOrder}, canvas.Get()});
        } else if (const auto point = camera ? canvas->SortPoint(camera->GetView()) : std::nullopt) {
            ranked.insert({{false, -glm::distance(*point, camera->GetObject().Position())}, canvas.Get()});
        }
    }
    std::vector<Canvas*> canvases;
    for (const auto& [rank, canvas] : ranked) canvases.push_back(canvas);
    return canvases;
}

std::optional<Interface::Target> Interface::Probe(Vec2 position) {
    std::vector<Canvas*> canvases = CanvasesInSight();
    std::ranges::reverse(canvases);
    for (Canvas* canvas : canvases) {
        const auto point = canvas->FromScreen(position);
        if (!point) continue;
        const Sheet sheet(*canvas);
        const auto hit = sheet.HitAt(*point);
        if (!hit) continue;

        // The canvas is set even if the control is locked by a group, so such a control still
        // keeps the touch from what lies behind it.
        Target target{.canvas = canvas};
        if (hit->control && hit->control->interactable) target.control = hit->control->control;
        if (hit->scrollView) target.scrollView = hit->scrollView->scrollView;
        return target;
    }
    return std::nullopt;
}

std::vector<Tappable> Interface::Tappables() {
    std::vector<Tappable> tappables;
    for (Canvas* canvas : CanvasesInSight()) {
        Visit(Sheet(*canvas).Root(), [&](const Sheet::Element& element) {
            if (!element.control || !element.control->interactable) return;
            const auto position = canvas->ToScreen(element.ToCanvas(element.box.Center()));
            if (!position || !Box{{}, Screen::Size()}.Contains(*position)) return;
            // Probing the centre again leaves out a control that is covered, clipped or locked by
            // a group.
            if (Probe(*position).value_or(Target()).control.Get() != element.control) return;

            std::vector<std::string> texts;
            CollectTexts(element, texts);
            tappables.push_back({element.control, element.object->Name(), text::Join(texts, " "), *position});
        });
    }
    return tappables;
}

std::vector<std::string> Interface::ShownTexts() {
    std::vector<std::string> texts;
    for (const Ref<Canvas>& canvas : canvases_) CollectTexts(Sheet(*canvas).Root(), texts);
    return texts;
}

void Interface::Select(Ref<TextField> field) {
    if (field == selected_) return;
    // The field is stored before anyone is told, as a handler may select another; then `selected_`
    // differs and this field is not announced.
    if (const auto previous = std::exchange(selected_, field)) previous->deselected_.OnNext();
    if (field && field == selected_) field->selected_.OnNext();
}

void Interface::Hover(std::optional<Vec2> position) {
    const Ref<Control> control = position ? Probe(*position).value_or(Target()).control : nullptr;
    const Ref<Control> previous = std::exchange(hovered_, control);
    if (previous && previous != control) previous->SetHovered(false);
    if (control && control->IsRunning()) control->SetHovered(true);
}

bool Interface::TakesPress(Vec2 position) {
    const auto target = Probe(position);
    return !target || target->canvas->TakesPresses();
}

void Interface::Press(int id, Vec2 position) {
    Target target = Probe(position).value_or(Target());
    // The second tap of a quick double tap on what opened the panel lands on it, and is not meant for it; nor is
    // the next one, as quick after it.
    if (target.canvas && !target.canvas->TakesPresses()) {
        target.canvas->HoldOffPresses();
        // The finger is still recorded below, with an empty target, so its drags and release do
        // nothing.
        target = {};
    }
    if (target.control.Get() != selected_.Get()) Select(nullptr);
    // Probe has dropped controls locked by a group; this drops those out of use themselves and
    // those already held down.
    if (target.control && (!target.control->interactable || target.control->IsPressed())) target.control = nullptr;
    if (target.control && target.control->KeepsDrags()) target.scrollView = nullptr;
    if (target.scrollView) target.scrollView->speed_ = 0;

    fingers_[id] = {target, position};
    if (target.control) target.control->SetPressed(true);
    // The finger must be stored by now, as Drag looks it up; this gives a control that keeps drags
    // its first position at once.
    Drag(id, position);
}

void Interface::Drag(int id, Vec2 position) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Finger& finger = found->second;
    if (finger.target.scrollView) Scroll(finger, position);

    const Ref<Control> control = finger.target.control;
    if (!control || !control->IsPressed() || !control->KeepsDrags()) return;
    // Not clamped: a finger 250 units from the left of a control 200 wide gives 1.25.
    if (const auto contact = ContactWith(*control, position))
        control->Held(contact->point / glm::max(contact->size, 1.f));
}

void Interface::Scroll(Finger& finger, Vec2 position) {
    ScrollView& view = *finger.target.scrollView;
    const auto from = ContactWith(view, finger.last);
    const auto to = ContactWith(view, position);
    if (!from || !to || view.Range() == 0) return;
    // Positive moves on through the content: a finger going up from 100 to 130 scrolls by 30.
    const float distance = to->sideways ? from->point.x - to->point.x : to->point.y - from->point.y;
    // `last` stays put below the threshold, so slow moves add up: two of 8 make 16 and start the
    // scroll.
    if (!view.dragged_ && std::abs(distance) < ScrollThreshold) return;

    finger.last = position;
    view.dragged_ = true;
    view.ScrollBy(distance);
    // The speed moves halfway to the newest one: from 0, 30 units in 0.1 seconds give 150. A frame
    // without elapsed time would divide by zero.
    if (const float seconds = Time::DeltaSeconds(Clock::Real); seconds > 0)
        view.speed_ = Lerp(view.speed_, distance / seconds, 0.5f);
    if (const auto control = std::exchange(finger.target.control, nullptr)) control->SetPressed(false);
}

void Interface::Release(int id, Vec2 position) {
    const Ref<Control> control = fingers_.contains(id) ? fingers_[id].target.control : nullptr;
    // Decided before Cancel, which lifts the control and forgets the finger; the click comes last,
    // so its handler finds the finger gone.
    const bool clicks = control && control->IsPressed() && Probe(position).value_or(Target()).control == control;
    Cancel(id);
    if (clicks) control->Click();
}

void Interface::Cancel(int id) {
    const auto finger = fingers_.extract(id);
    if (!finger) return;
    const Target& target = finger.mapped().target;
    if (target.scrollView) target.scrollView->dragged_ = false;
    if (target.control) target.control->SetPressed(false);
}

void Interface::Wheel(Vec2 position, float notches) {
    // A positive notch goes back towards the start, two of them by 120 units.
    if (const auto view = Probe(position).value_or(Target()).scrollView) view->ScrollBy(-notches * WheelNotch);
}

void Interface::Type(std::string_view text) {
    if (selected_) selected_->Type(text);
}

void Interface::PressKey(EditKey key) {
    if (selected_) selected_->Press(key);
}

}  // namespace velmora::ui

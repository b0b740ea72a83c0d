/*
 * Takes a snapshot of a canvas's active objects as a tree of elements, lays it out, and then
 * answers searches and hits and paints from it. The constructor collects the tree and places it
 * from the root down, each element starting from its parent's transform, tone, locks and clip. An
 * element's box is measured from its pivot in its own space, `toCanvas` leads from there to the
 * canvas, and clips stay in canvas space. The elements hold plain pointers to components, so a
 * sheet must not outlive them. Laying out also writes the range of the scroll views.
 */
#include "engine/ui/sheet.h"

#include <ranges>

#include "engine/render/quad_painter.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/image.h"

namespace velmora::ui {
namespace {

using Element = Sheet::Element;

constexpr float HoverLight = 0.12f;
constexpr float PressShade = 0.24f;
/// How far the longer side of a control swells under the mouse and sinks under the finger, in canvas units.
constexpr float HoverSwell = 4;
constexpr float PressSink = 9;
constexpr float Dullness = 0.65f;

constexpr float ScrollBarWidth = 5;
constexpr Color ScrollBarColor{1, 1, 1, 0.35f};

template <class T>
void Keep(Component& component, T*& slot) {
    // The first enabled component of a type wins and further ones are passed over, unlike
    // graphics, which are all kept.
    if (!slot) slot = dynamic_cast<T*>(&component);
}

bool IsCanvas(const Object& object) { return bool(object.Get<Canvas>()); }

Element Collect(Object& object) {
    Element element{&object};
    for (const Ref<Component>& component : object.GetAll<Component>()) {
        if (!component->IsEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.Get())) element.graphics.push_back(graphic);
        Keep(*component, element.rect);
        Keep(*component, element.layout);
        Keep(*component, element.group);
        Keep(*component, element.control);
        Keep(*component, element.scrollView);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (child.IsActiveSelf() && !child.IsBeingDestroyed() && !IsCanvas(child))
            element.children.push_back(Collect(child));
    }
    return element;
}

/// The object's own place, flattened onto the canvas.
glm::mat3 FlatTransform(const Object& object, Vec2 pivot) {
    const Mat4 local = Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    // Only x and y are kept, so a turn about the x or y axis shows as a narrowing.
    return {Vec3(Vec2(local[0]), 0), Vec3(Vec2(local[1]), 0), Vec3(Vec2(local[3]) + pivot, 1)};
}

Mat4 Raised(const glm::mat3& flat) {
    return {Vec4(Vec2(flat[0]), 0, 0), Vec4(Vec2(flat[1]), 0, 0), Vec4(0, 0, 1, 0), Vec4(Vec2(flat[2]), 0, 1)};
}

Box Transformed(const Box& box, const glm::mat3& transform) {
    // A turned box comes back as the upright bounds around it.
    const Bounds moved = Bounds{Vec3(box.min, 0), Vec3(box.max, 0)}.Transformed(Raised(transform));
    return {moved.min, moved.max};
}

// Works on values just copied from the parent, so nested opacities multiply: 0.5 inside 0.5 gives
// 0.25. It must run before the children are placed, as they copy the result.
void ApplyGroupAndControl(Element& element) {
    if (const Group* group = element.group) {
        if (group->ignoresParentGroups) {
            element.tone.opacity = 1;
            element.interactable = element.touchable = true;
        }
        element.tone.opacity *= Clamp01(group->opacity);
        element.interactable &= group->interactable;
        element.touchable &= group->blocksTouches;
    }
    if (const Control* control = element.control; control && control->showsFeedback) {
        element.tone.light = HoverLight * control->HoverAmount() - PressShade * control->PressAmount();
        if (!control->interactable || !element.interactable) element.tone.dullness = Dullness;
    }
}

/// The swell of a control. It is only drawn, so that the control's edge does not slip from under the finger.
glm::mat3 Feedback(const Element& element) {
    const Control* control = element.control;
    if (!control || !control->showsFeedback) return glm::mat3(1);
    const float swell = HoverSwell * control->HoverAmount() - PressSink * control->PressAmount();
    // A control 200 units long swells by 4, to a scale of 1.02. The floor of 90 keeps small ones
    // from changing too much: a full press alone takes them to 0.9.
    const float scale = 1 + swell / std::max({element.box.Size().x, element.box.Size().y, 10 * PressSink});
    return {Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(element.ToCanvas(element.box.Center()) * (1 - scale), 1)};
}

void PaintScrollBar(const Element& element, Brush& brush) {
    const ScrollView& view = *element.scrollView;
    const int axis = element.ScrollsSideways() ? 0 : 1;
    const float length = element.box.Size()[axis];
    // A view 400 long with a range of 400 and an offset of 200 gives a bar from 0.25 to 0.75.
    // Upright bars count from the top, hence the `1 -` below.
    const float from = view.offset / (length + view.Range());
    const float to = from + length / (length + view.Range());
    const Box bar = axis == 0
                        ? Box{element.box.At({from, 0}), element.box.At({to, 0}) + Vec2(0, ScrollBarWidth)}
                        : Box{element.box.At({1, 1 - to}) - Vec2(ScrollBarWidth, 0), element.box.At({1, 1 - from})};
    brush.painter.Shape(bar, {.color = brush.tone.Apply(ScrollBarColor), .radius = ScrollBarWidth});
}

void PaintElement(const Element& element, Brush brush, const Mat4& canvasToClip) {
    // A scale of zero has no inverse, which the clip needs; the children share the flattened
    // transform, so they are skipped too.
    if (glm::determinant(element.toCanvas) == 0) return;
    // The feedback is handed down with the matrix, so that what lies on a control swells with it.
    const Mat4 toClip = canvasToClip * Raised(Feedback(element));
    brush.tone = element.tone;
    const auto enterSpace = [&] {
        const auto clip =
            element.clip ? std::optional(Transformed(*element.clip, glm::inverse(element.toCanvas))) : std::nullopt;
        brush.painter.SetSpace(toClip * Raised(element.toCanvas), clip);
    };

    const bool clippedAway = element.clip && element.clip->IsEmpty();
    if (!element.graphics.empty() && element.tone.opacity > 0 && !clippedAway) {
        enterSpace();
        for (Graphic* graphic : element.graphics) graphic->Paint(brush, element.box);
    }
    for (const Element& child : element.children) PaintElement(child, brush, toClip);
    if (element.scrollView && element.scrollView->Range() > 0) {
        // The children may have set spaces of their own since, so this one must be entered again.
        enterSpace();
        PaintScrollBar(element, brush);
    }
}

bool Blocks(const Element& element) {
    return std::ranges::any_of(element.graphics, [](const Graphic* graphic) {
        const auto* image = dynamic_cast<const Image*>(graphic);
        return image && image->blocksTouches;
    });
}

/// `around` holds the control and the scroll view that the element is part of.
std::optional<Sheet::Hit> HitElement(const Element& element, Vec2 point, Sheet::Hit around, bool imagesBlock) {
    if (element.scrollView) around.scrollView = &element;
    if (element.control) around.control = &element;
    // Backwards, as later siblings are painted on top. Children come before the element's own
    // checks, since one may lie outside its box or be touchable when it is not.
    for (const Element& child : element.children | std::views::reverse)
        if (const auto hit = HitElement(child, point, around, imagesBlock)) return hit;

    const bool catches = element.control || element.scrollView || (imagesBlock && Blocks(element));
    if (!catches || !element.touchable || (element.clip && !element.clip->Contains(point))) return std::nullopt;
    return element.box.Contains(element.FromCanvas(point)) ? std::optional(around) : std::nullopt;
}

// Follows the one branch that holds the object; null if part of that branch was not collected,
// such as an inactive parent.
const Element* FindElement(const Element& element, const Object& object) {
    if (element.object == &object) return &element;
    for (const Element& child : element.children)
        if (object.IsUnder(*child.object)) return FindElement(child, object);
    return nullptr;
}

}  // namespace

Sheet::Sheet(Canvas& canvas) : inWorld_(canvas.IsInWorld()), size_(canvas.Size()), root_(Collect(canvas.GetObject())) {
    root_.box = {-size_ * 0.5f, size_ * 0.5f};
    ApplyGroupAndControl(root_);
    PlaceChildren(root_);
}

void Sheet::Place(Element& element, const Element& parent, const Box& slot) {
    const Vec2 pivot = slot.At(element.rect ? element.rect->pivot : Center);
    // A slot from 100 to 300 with its pivot in the middle becomes a box from -100 to 100, and the
    // 200 goes into the transform, so the object's rotation and scale act about the pivot.
    element.box = slot.Moved(-pivot);
    element.toCanvas = parent.toCanvas * FlatTransform(*element.object, pivot);
    element.tone = parent.tone;
    element.interactable = parent.interactable;
    element.touchable = parent.touchable;
    element.clip = parent.clip;
    if (parent.scrollView || (parent.group && parent.group->clips)) {
        const Box window = Transformed(parent.box, parent.toCanvas);
        element.clip = parent.clip ? parent.clip->Within(window) : window;
    }
    ApplyGroupAndControl(element);
    PlaceChildren(element);
}

void Sheet::PlaceChildren(Element& element) {
    Box content = element.box;
    if (ScrollView* view = element.scrollView) {
        const Vec2 size = content.Size();
        const bool sideways = element.ScrollsSideways();
        view->range_ =
            std::max(sideways ? ContentWidth(element) - size.x : ContentHeight(element, size.x) - size.y, 0.f);
        // This comes after the new range is set and before `offset` is read, so the content is
        // placed by the offset that the view holds for this range.
        view->ScrollBy(0);
        // With 1000 units of content in a view 400 high the range is 600: the content reaches 600
        // further down and is moved up by the offset.
        content = sideways ? Box{content.min, content.max + Vec2(view->range_, 0)}.Moved({-view->offset, 0})
                           : Box{content.min - Vec2(0, view->range_), content.max}.Moved({0, view->offset});
    }
    const std::vector<Box> slots = ArrangeChildren(element, content, size_.x);
    // Slots match the children by index, in the order they were collected.
    for (std::size_t i = 0; i < slots.size(); ++i) Place(element.children[i], element, slots[i]);
}

const Element* Sheet::Find(const Object& object) const { return FindElement(root_, object); }

std::optional<Sheet::Hit> Sheet::HitAt(Vec2 point) const { return HitElement(root_, point, {}, !inWorld_); }

void Sheet::Paint(QuadPainter& painter, GlyphAtlas& atlas, const Mat4& canvasToClip) const {
    PaintElement(root_, {painter, atlas}, canvasToClip);
}

}  // namespace velmora::ui

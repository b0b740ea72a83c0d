/*
 * Answers where an object ended up by laying its whole canvas out for each question and reading
 * the object's element from the sheet. The readings share one helper, which finds the canvas and
 * the element.
 */
#include "engine/ui/rect.h"

#include "engine/ui/sheet.h"

namespace velmora::ui {
namespace {

// The sheet ends with the call, so `read` must return a value and no pointer into the element.
template <class Read>
auto ReadLaidOut(Object& object, Read read) {
    using Result = std::invoke_result_t<Read, Canvas&, const Sheet::Element&>;
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    if (!canvas) return Result();
    const Sheet sheet(*canvas);
    const Sheet::Element* element = sheet.Find(object);
    return element ? read(*canvas, *element) : Result();
}

}  // namespace

Rect& Rect::Of(Object& object) { return object.GetOrAdd<Rect>(); }

Vec2 Rect::LaidOutSize() {
    return ReadLaidOut(GetObject(), [](Canvas&, const Sheet::Element& element) { return element.box.Size(); });
}

Box Rect::ScreenBox() {
    return ReadLaidOut(GetObject(), [](Canvas& canvas, const Sheet::Element& element) {
        const Vec2 a = canvas.ToScreen(element.ToCanvas(element.box.min)).value_or(Vec2());
        const Vec2 b = canvas.ToScreen(element.ToCanvas(element.box.max)).value_or(Vec2());
        // A mirrored or turned element can swap its corners, so they are sorted again.
        return Box{glm::min(a, b), glm::max(a, b)};
    });
}

Vec3 Rect::WorldCenter() {
    return ReadLaidOut(GetObject(), [](Canvas& canvas, const Sheet::Element& element) {
        return Vec3(canvas.ToWorld() * Vec4(element.ToCanvas(element.box.Center()), 0, 1));
    });
}

}  // namespace velmora::ui

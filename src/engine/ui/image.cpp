/*
 * Paints a rounded rectangle or a picture as up to two shapes, the shadow first so that it lies
 * beneath. The box is settled before either shape: a picture is fitted by its proportions and then
 * cut by the fill, while a plain bar is itself shortened. A clockwise fill leaves the box whole
 * and goes to the painter as a sweep.
 */
#include "engine/ui/image.h"

#include "engine/render/quad_painter.h"
#include "engine/render/texture.h"

namespace velmora::ui {
namespace {

// The smaller scale wins, so nothing sticks out: 200 by 100 pixels in a box of 100 by 100 give 100
// by 50.
Box Proportioned(const Box& box, const Texture& texture) {
    const Vec2 pixels = glm::max(Vec2(texture.Width(), texture.Height()), 1.f);
    const Vec2 scale = box.Size() / pixels;
    const Vec2 half = pixels * std::min(scale.x, scale.y) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

Box FilledPart(const Box& box, Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::Rightwards: return {box.min, box.At({amount, 1})};
        case Image::Fill::Leftwards: return {box.At({1 - amount, 0}), box.max};
        case Image::Fill::Upwards: return {box.min, box.At({1, amount})};
        case Image::Fill::Downwards: return {box.At({0, 1 - amount}), box.max};
        case Image::Fill::Clockwise: break;
    }
    return box;
}

}  // namespace

void Image::Paint(Brush& brush, const Box& room) {
    const float amount = Clamp01(fillAmount);
    if (amount == 0 || (needsTexture && !texture)) return;

    QuadPainter::Style style{.color = brush.tone.Apply(color),
                             .radius = cornerRadius,
                             .borderWidth = borderWidth,
                             .borderColor = brush.tone.Apply(borderColor),
                             .texture = texture.get(),
                             .sweep = fill == Fill::Clockwise ? amount : 1};
    if (bottomColor) style.bottomColor = brush.tone.Apply(*bottomColor);

    // A picture is cut off where its fill ends; a plain bar keeps its round end.
    const Box box = texture ? Proportioned(room, *texture) : FilledPart(room, fill, amount);
    if (texture && amount < 1) style.only = FilledPart(box, fill, amount);

    if (shadow.color.a > 0) {
        // A radius such as `Round` is cut to half the shorter side, as the covered part is inset
        // by it: a radius of 10 insets it by 4.
        const float radius = std::min({cornerRadius, box.Size().x / 2, box.Size().y / 2});
        brush.painter.Shape(box.Moved(shadow.offset), {.color = brush.tone.Apply(shadow.color),
                                                       .radius = radius,
                                                       .blur = shadow.blur,
                                                       .covered = box.Grown(-radius * 0.3f - 1)});
    }
    if (style.color.a > 0 || borderWidth > 0 || bottomColor) brush.painter.Shape(box, style);
}

}  // namespace velmora::ui

/*
 * Fades a colour towards one dull shade, then towards white or black, with opacity scaling only
 * its alpha.
 */
#include "engine/ui/graphic.h"

namespace velmora::ui {

Color Tone::Apply(Color color) const {
    constexpr Color Dull = Color::Hex(0x4C5A73);
    const float extreme = light > 0 ? 1 : 0;
    const Color lit = Lerp(Lerp(color, Dull, dullness), Color{extreme, extreme, extreme}, std::abs(light));
    return lit.WithAlpha(color.a * opacity);
}

}  // namespace velmora::ui

#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect.h"

namespace velmora {
class QuadPainter;
}

namespace velmora::ui {

class GlyphAtlas;

/// What the groups and controls above a graphic do to its colours.
struct Tone {
    float opacity = 1;
    /// From -1 (black) to 1 (white).
    float light = 0;
    /// From 0 to 1: how far the colours have faded, as on a control that is out of use.
    float dullness = 0;

    Color Apply(Color color) const;
};

struct Brush {
    QuadPainter& painter;
    GlyphAtlas& atlas;
    Tone tone;
};

/// Something drawn in its object's rectangle. Parents are drawn before children, and siblings in order.
class Graphic : public Component {
public:
    Color color;

    /// The room that its content asks for when it may be this wide.
    virtual Vec2 PreferredSize(float /*maxWidth*/) { return {}; }
    virtual void Paint(Brush& brush, const Box& box) = 0;
};

}  // namespace velmora::ui

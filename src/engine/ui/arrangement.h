#pragma once

#include "engine/ui/sheet.h"

// The arithmetic of anchors, rows, columns and grids.
namespace velmora::ui {

/// The height that an element's content asks for at a width.
float ContentHeight(const Sheet::Element& element, float width);
float ContentWidth(const Sheet::Element& element);

/// The rectangle of each child, in order, when the element's content fills `box`.
std::vector<Box> ArrangeChildren(const Sheet::Element& element, const Box& box, float canvasWidth);

}  // namespace velmora::ui

/*
 * Works out where elements go in two passes that keep no state. Wanted sizes come up the tree:
 * `Wanted` asks `ContentWidth` or `ContentHeight`, which ask `Wanted` for the children in turn.
 * Boxes go down one level at a time: `ArrangeChildren` splits an element's box among its direct
 * children, by grid, by line or by anchors. Width is settled before height throughout, because a
 * height is measured at a given width.
 */
#include "engine/ui/arrangement.h"

#include <cmath>
#include <numeric>

namespace velmora::ui {
namespace {

using Element = Sheet::Element;
using Flow = std::vector<const Element*>;

constexpr int X = 0, Y = 1;
// Stands for "as wide as you like" when a grid or graphic is asked for its width. It is finite, so
// the column count in `GridShape` still fits an int.
constexpr float Unbounded = 1e6f;

bool Flows(const Element& child) { return !child.rect || !child.rect->floating; }
// A child without a rect counts as stretched.
bool IsStretched(const Element& child, int axis) {
    return !child.rect || child.rect->anchorMin[axis] != child.rect->anchorMax[axis];
}
// A size of zero or less means "measure the content". On a stretched axis `Anchored` adds it to
// the span instead.
bool IsFixed(const Element& child, int axis) { return child.rect && child.rect->size[axis] > 0; }
float GrowShare(const Element& child) { return child.rect ? child.rect->grow : 0; }

float Bounded(const Element& child, int axis, float length) {
    // The minimum wins when the two limits conflict: with a minimum of 50 and a maximum of 30, the
    // result is 50.
    return child.rect ? std::max(child.rect->minSize[axis], std::min(length, child.rect->maxSize[axis])) : length;
}

/// `width` matters only to the height.
float Wanted(const Element& child, int axis, float width = 0) {
    // A fixed size is taken as it stands, without the minimum and maximum.
    if (IsFixed(child, axis)) return child.rect->size[axis];
    return Bounded(child, axis, axis == X ? ContentWidth(child) : ContentHeight(child, width));
}

Flow FlowOf(const Element& element) {
    Flow flow;
    for (const Element& child : element.children)
        if (Flows(child)) flow.push_back(&child);
    return flow;
}

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.f); }
// The test also keeps the unsigned `count - 1` from wrapping round for an empty flow.
float Gaps(std::size_t count, float spacing) { return count > 1 ? float(count - 1) * spacing : 0; }
// Everything but Start and End is centred, Stretch included, so a lone child in a line that
// stretches along its axis sits in the middle.
float Fraction(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

/// A child's length across a row or column.
float Breadth(const Element& child, const Layout& layout, int axis, float room, float width = 0) {
    if (IsFixed(child, axis)) return child.rect->size[axis];
    // A child that is not stretched is cut to the room, while a fixed one may stick out of it.
    return layout.across == Align::Stretch ? Bounded(child, axis, room) : std::min(Wanted(child, axis, width), room);
}

/// The children's lengths along a row or column: growing ones share what is left, and fitted ones give way.
std::vector<float> Lengths(const Flow& flow, const Layout& layout, int axis, Vec2 room) {
    std::vector<float> lengths;
    float shares = 0;
    float yielding = 0;
    for (const Element* child : flow) {
        const bool grows = GrowShare(*child) > 0;
        // In a column the child's width must be known first, as its height may depend on it.
        const float width = axis == Y ? Breadth(*child, layout, X, room.x) : 0;
        // A growing child enters as 0, even with a fixed size, so that `spare` is all that the
        // growing ones have to share.
        lengths.push_back(grows ? 0 : Wanted(*child, axis, width));
        shares += GrowShare(*child);
        if (!IsFixed(*child, axis)) yielding += lengths.back();
    }

    const float spare = room[axis] - Gaps(flow.size(), layout.spacing[axis]) - Sum(lengths);
    for (std::size_t i = 0; i < flow.size(); ++i) {
        // With 300 of room, spacing 10, a fixed child of 100 and two that grow by 1 and 3, 180 is
        // spare and they get 45 and 135. When room is short, only fitted children shrink, all by
        // the same factor: a fixed 100 beside fitted 60 and 90 in a room of 200 is 50 over, so
        // those two are scaled by 1 - 50/150 to 40 and 60.
        if (GrowShare(*flow[i]) > 0)
            lengths[i] = Bounded(*flow[i], axis, std::max(spare, 0.f) * GrowShare(*flow[i]) / shares);
        else if (spare < 0 && yielding > 0 && !IsFixed(*flow[i], axis))
            lengths[i] *= std::max(1 + spare / yielding, 0.f);
    }
    return lengths;
}

/// The length of a row or column in which every child has what it wants.
float WantedLength(const Flow& flow, const Layout& layout, int axis, float width) {
    float length = Gaps(flow.size(), layout.spacing[axis]);
    float shares = 0;
    float perShare = 0;
    for (const Element* child : flow) {
        const float wanted = Wanted(*child, axis, axis == Y ? Breadth(*child, layout, X, width) : 0);
        const float share = GrowShare(*child);
        shares += share;
        // Growing children are sized in proportion, so the neediest one sets the length of a
        // share. Wanting 50 at grow 1 and 60 at grow 2 makes a share 50 and the total 150, which
        // `Lengths` then divides into 50 and 100.
        if (share > 0)
            perShare = std::max(perShare, wanted / share);
        else
            length += wanted;
    }
    return length + shares * perShare;
}

/// Columns and rows.
glm::ivec2 GridShape(const Layout& grid, std::size_t cells, float width) {
    const int count = int(cells);
    // One spacing is added because the last column has none after it: cells of 100 with spacing 10
    // in a width of 320 give 330 / 110, so 3 columns. The half unit keeps rounding from losing a
    // column that just fits, and the lower bound of 1 prevents a division by zero.
    const int fitting = int((width + grid.spacing.x + 0.5f) / std::max(grid.cellSize.x + grid.spacing.x, 1.f));
    // A row count wins over a column count, and the width decides only when neither is set. Seven
    // cells in 3 rows need (7 + 2) / 3 = 3 columns.
    const int wanted = grid.rows > 0 ? (count + grid.rows - 1) / grid.rows : grid.columns > 0 ? grid.columns : fitting;
    // At least one column, or an empty grid would divide by zero below. It then has one column and
    // no rows.
    const int columns = std::max(std::min(wanted, count), 1);
    return {columns, (count + columns - 1) / columns};
}

Vec2 GridSize(const Layout& grid, std::size_t cells, float width) {
    // Takes off the spacing after the last cell. With no rows that would go negative, hence the
    // bound at 0.
    return glm::max(Vec2(GridShape(grid, cells, width)) * (grid.cellSize + grid.spacing) - grid.spacing, 0.f);
}

Box FromTopLeft(const Box& room, Vec2 offset, Vec2 size) {
    // Boxes have y pointing up while offsets count down from the top: in a room whose top is at
    // 100, an offset of 10 and a height of 20 give a box from 70 to 90.
    const Vec2 min(room.min.x + offset.x, room.max.y - offset.y - size.y);
    return {min, min + size};
}

std::vector<Box> ArrangeGrid(const Flow& flow, const Layout& grid, const Box& room) {
    const int columns = GridShape(grid, flow.size(), room.Size().x).x;
    const Vec2 spare = room.Size() - GridSize(grid, flow.size(), room.Size().x);
    // In a grid, `across` places the cells sideways and `along` up and down. The spare room is
    // negative when the cells overflow, and alignment then decides which side they overflow on.
    const Vec2 start = spare * Vec2(Fraction(grid.across), Fraction(grid.along));
    std::vector<Box> boxes;
    for (int i = 0; i < int(flow.size()); ++i) {
        // Integer division on purpose: cells fill a row from the left before the next row starts.
        const Vec2 cell(i % columns, i / columns);
        boxes.push_back(FromTopLeft(room, start + cell * (grid.cellSize + grid.spacing), grid.cellSize));
    }
    return boxes;
}

std::vector<Box> ArrangeLine(const Flow& flow, const Layout& layout, const Box& room) {
    const int along = layout.kind == Layout::Kind::Row ? X : Y;
    const int across = 1 - along;
    const std::vector<float> lengths = Lengths(flow, layout, along, room.Size());
    // Something can be left even after growing, because each child's limits are applied after the
    // sharing. It is negative when fixed children are too long.
    const float spare = room.Size()[along] - Gaps(flow.size(), layout.spacing[along]) - Sum(lengths);
    const bool spreads = layout.along == Align::Stretch && flow.size() > 1 && spare > 0;
    // Three children of 60 with spacing 10 in a room of 300 leave 100, so each gap becomes 10 + 50
    // and the last child ends exactly at 300.
    const float gap = layout.spacing[along] + (spreads ? spare / float(flow.size() - 1) : 0);

    std::vector<Box> boxes;
    Vec2 offset;
    offset[along] = spreads ? 0 : spare * Fraction(layout.along);
    for (std::size_t i = 0; i < flow.size(); ++i) {
        Vec2 size;
        size[along] = lengths[i];
        // In a row this is the height, measured at the width just dealt out. In a column the last
        // argument goes unused.
        size[across] = Breadth(*flow[i], layout, across, room.Size()[across], lengths[i]);
        offset[across] = (room.Size()[across] - size[across]) * Fraction(layout.across);
        boxes.push_back(FromTopLeft(room, offset, size));
        offset[along] += lengths[i] + gap;
    }
    return boxes;
}

Box Anchored(const Element& child, const Box& parent, float canvasWidth) {
    if (!child.rect) return parent;
    const Rect& rect = *child.rect;
    const Box span{parent.At(rect.anchorMin), parent.At(rect.anchorMax)};
    // Where the anchors differ, the size is a change to the span: -20 on a span of 200 leaves 180.
    // Where they coincide, the span is 0 and the size counts alone.
    Vec2 size = glm::max(span.Size() + rect.size, 0.f);
    // Content decides only where nothing else does, and may not grow wider than the canvas. This
    // must precede the height, which is measured at the final width.
    if (!IsStretched(child, X) && !IsFixed(child, X)) size.x = std::min(Wanted(child, X), canvasWidth);
    if (!IsStretched(child, Y)) size.y = Wanted(child, Y, size.x);
    // Lays the box's own pivot point on the same fraction of the span, shifted by the position.
    const Vec2 min = span.At(rect.pivot) + rect.position - size * rect.pivot;
    return {min, min + size};
}

}  // namespace

// A row adds its children up, while a column or an element without a layout is as wide as its
// widest child. Floating children never count.
float ContentWidth(const Element& element) {
    const Flow flow = FlowOf(element);
    const Layout* layout = element.layout;
    float width = 0;
    if (layout && layout->kind == Layout::Kind::Row)
        width = WantedLength(flow, *layout, X, 0);
    else if (layout && layout->kind == Layout::Kind::Grid)
        width = GridSize(*layout, flow.size(), Unbounded).x;
    else
        for (const Element* child : flow) width = std::max(width, Wanted(*child, X));

    // Padding surrounds the children only. A graphic is compared with the full width, padding
    // included.
    if (layout) width += layout->padding.Total().x;
    for (Graphic* graphic : element.graphics) width = std::max(width, graphic->PreferredSize(Unbounded).x);
    return width;
}

float ContentHeight(const Element& element, float width) {
    const Flow flow = FlowOf(element);
    const Layout* layout = element.layout;
    const Vec2 padding = layout ? layout->padding.Total() : Vec2(0);
    const float inner = width - padding.x;
    float height = 0;
    if (!layout) {
        // Without a layout each child is measured at the width it wants itself, not at the
        // parent's.
        for (const Element* child : flow) height = std::max(height, Wanted(*child, Y, Wanted(*child, X)));
    } else if (layout->kind == Layout::Kind::Row) {
        // The widths are shared out first, since growing or shrinking changes the width at which
        // each child's height is measured. The room's height is not read along X.
        const std::vector<float> widths = Lengths(flow, *layout, X, {inner, 0});
        for (std::size_t i = 0; i < flow.size(); ++i) height = std::max(height, Wanted(*flow[i], Y, widths[i]));
    } else {
        const bool isGrid = layout->kind == Layout::Kind::Grid;
        height = isGrid ? GridSize(*layout, flow.size(), inner).y : WantedLength(flow, *layout, Y, inner);
    }

    height += padding.y;
    for (Graphic* graphic : element.graphics) height = std::max(height, graphic->PreferredSize(width).y);
    return height;
}

std::vector<Box> ArrangeChildren(const Element& element, const Box& box, float canvasWidth) {
    std::vector<Box> flowing;
    if (const Layout* layout = element.layout) {
        const Padding& padding = layout->padding;
        // The bottom padding belongs to `min` because y points up.
        const Box room{box.min + Vec2(padding.left, padding.bottom), box.max - Vec2(padding.right, padding.top)};
        flowing = (layout->kind == Layout::Kind::Grid ? ArrangeGrid : ArrangeLine)(FlowOf(element), *layout, room);
    }

    std::vector<Box> boxes;
    // Advances only for children that pass `Flows`, the same test and order that `FlowOf` used, so
    // each flowing child meets its own box. Floating ones are anchored to the whole box, padding
    // included.
    auto next = flowing.begin();
    for (const Element& child : element.children)
        boxes.push_back(element.layout && Flows(child) ? *next++ : Anchored(child, box, canvasWidth));
    return boxes;
}

}  // namespace velmora::ui

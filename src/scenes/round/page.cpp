/*
 * Hangs a world canvas on a placed board object and fills it with navy pages; the caller gets the
 * canvas, whose parent is the board object itself.
 */
#include "scenes/round/page.h"

namespace velmora::scenes {

Object& AddBoardCanvas(Object& booth, std::string name, const layout::Board& place, float unitsTall) {
    auto& board = booth.AddChild(std::move(name), place.spot.position, place.spot.Rotation());
    return kit::WorldCanvas(board, "Face", {}, place.size, unitsTall).GetObject();
}

ui::Layout& AddPage(kit::Parent canvas, std::string name, float padding) {
    auto& page = kit::Column(canvas, padding / 2).Named(std::move(name)).Filling().Padded(padding);
    page.GetObject().Add<ui::Image>(palette::Navy, 10);
    return page;
}

}  // namespace velmora::scenes

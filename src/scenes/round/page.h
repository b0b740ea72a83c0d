#pragma once

#include "round/screens/screen_view.h"
#include "scenes/booth/layout.h"
#include "scenes/kit/kit.h"

// What the round's boards have in common.
namespace velmora::scenes {

/// A world canvas at its place in the floor plan.
Object& AddBoardCanvas(Object& booth, std::string name, const layout::Board& place, float unitsTall);
/// A navy column that covers its canvas, and whatever page lies under it.
ui::Layout& AddPage(kit::Parent canvas, std::string name, float padding);
/// Has the switcher show this page under its screen's name.
template <class Screen, class... Args>
Screen& AsScreen(round::ScreenView& screens, kit::Parent page, Args&&... args) {
    auto& screen = page->Add<Screen>(std::forward<Args>(args)...);
    screens.screens.push_back(screen);
    return screen;
}

}  // namespace velmora::scenes

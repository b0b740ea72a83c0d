/*
 * Opens an off-screen window for the world to be drawn in, captures pictures from it, and gives
 * the screen its former size back at the end.
 */
#include "support/offscreen_window.h"

#include <cstdlib>

#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace velmora {

// The size is read before the window is made, since formerSize_ is declared ahead of window_.
OffscreenWindow::OffscreenWindow(int width, int height)
    : formerSize_(Screen::Size()), window_({.width = width, .height = height, .offscreen = true}) {}

OffscreenWindow::~OffscreenWindow() { Screen::Resize(int(formerSize_.x), int(formerSize_.y)); }

Image OffscreenWindow::Shoot(std::string_view name) const {
    Image picture = RenderSystem::Get().CaptureScreen();
    Keep(picture, name);
    return picture;
}

void OffscreenWindow::Keep(const Image& picture, std::string_view name) {
    if (const char* folder = std::getenv("VANTREL_SHOTS")) {
        picture.SavePng(std::filesystem::path(folder) / fmt::format("{}.png", name));
    }
}

}  // namespace velmora

#pragma once

#include <memory>
#include <string>

namespace velmora {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws into memory and needs no display.
    bool offscreen = false;

    /// From a text like "1280x720". Throws one clear line for any other.
    void SetSize(const std::string& size);
};

/// The game's window and its OpenGL ES context. While one is open the world is drawn, and `Screen` has its size.
class Window {
public:
    /// Throws one clear line when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Gives `Screen` the size that the window has now.
    void FollowSize();
    /// Screen pixels to one unit of the positions in window events: above 1 on a dense display.
    float PixelDensity() const;

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void SetVerticalSync(bool on);

    /// Shows the frame just drawn. Offscreen, waits until it is finished.
    void Present();

private:
    struct Native;
    std::unique_ptr<Native> native_;
    bool offscreen_;
};

}  // namespace velmora

#include "engine/device/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"

namespace velmora {
namespace {

constexpr int SmallestWidth = 640;
constexpr int SmallestHeight = 360;
constexpr int LargestSide = 8192;

constexpr const char* NoDisplay = "No display was found to open a window on";
constexpr const char* NoGraphics = "OpenGL ES 3 is not available";

[[noreturn]] void Fail(const char* what) { throw Exception(fmt::format("{} ({})", what, SDL_GetError())); }

/// Asked first, since SDL's search for a display prints complaints of its own.
bool IsDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

/// With no display SDL falls back on a driver that shows nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

/// The software rasteriser takes and frees megabytes for every frame. If the allocator hands them back to the system
/// each time, faulting them in again makes a frame three times as long.
void KeepFreedMemory() {
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * Megabyte);
}

#if __has_feature(address_sanitizer)
/// The graphics driver keeps what it allocates in its own globals, and unloads itself with the last context. The leak
/// checker, no longer seeing those globals, would report all of it: so every library loaded by then stays loaded.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && library->dlpi_name[0])
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#endif

}  // namespace

void WindowOptions::SetSize(const std::string& size) {
    const auto sides = text::Split(size, 'x');
    width = text::Parse<int>(sides.front()).value_or(0);
    height = text::Parse<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || width < SmallestWidth || height < SmallestHeight ||
        std::max(width, height) > LargestSide) {
        throw ArgumentException(fmt::format("\"{}\" is no window size: expected one like 1280x720, from {}x{} up", size,
                                            SmallestWidth, SmallestHeight));
    }
}

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>()), offscreen_(options.offscreen) {
#if __has_feature(address_sanitizer)
    // The graphics driver never frees what it allocates as it starts.
    const __lsan::ScopedDisabler driverStarts;
#endif
    if (!offscreen_ && !IsDisplayNamed()) throw Exception(NoDisplay);
    if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(NoDisplay);
    if (!offscreen_ && !HasDisplay()) throw Exception(NoDisplay);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The renderer has depth buffers of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    native_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!native_->window) Fail(NoGraphics);
    if (!offscreen_) SDL_SetWindowMinimumSize(native_->window, SmallestWidth, SmallestHeight);

    native_->context = SDL_GL_CreateContext(native_->window);
    if (!native_->context) Fail(NoGraphics);

#if __has_feature(address_sanitizer)
    KeepDriverLoaded();
#endif
    KeepFreedMemory();
    gl::OnContextCreated();
    FollowSize();
}

Window::~Window() { gl::OnContextDestroyed(); }

void Window::FollowSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(native_->window, &width, &height);
    Screen::Resize(width, height);
}

float Window::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(native_->window, &width, nullptr);
    return float(Screen::Width()) / float(std::max(width, 1));
}

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(native_->window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(native_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    FollowSize();
}

void Window::SetVerticalSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void Window::Present() { offscreen_ ? gl::Finish() : SDL_GL_SwapWindow(native_->window); }

}  // namespace velmora

/*
 * Drives the world from SDL: each turn handles the waiting events, applies changed settings, steps
 * the world by the wall time passed, presents the picture and sleeps off what is left of the
 * frame. Mouse and touch both become fingers in pixels counted from the bottom left. Focus and
 * minimising are tracked here and passed on through Lifecycle, which also ends the loop when a
 * quit is requested.
 */
#include "engine/device/main_loop.h"

#include <SDL.h>

#include <map>
#include <thread>

#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace velmora {
namespace {

using WallClock = std::chrono::steady_clock;

/// Nobody sees a minimised window, but a match goes on in it.
constexpr int MinimisedFrameRate = 20;

// Keys not listed here are dropped; typed characters arrive as text events instead.
const std::map<SDL_Keycode, ui::EditKey> EditKeys = {
    {SDLK_BACKSPACE, ui::EditKey::Backspace}, {SDLK_DELETE, ui::EditKey::Delete},  {SDLK_LEFT, ui::EditKey::Left},
    {SDLK_RIGHT, ui::EditKey::Right},         {SDLK_HOME, ui::EditKey::Home},      {SDLK_END, ui::EditKey::End},
    {SDLK_RETURN, ui::EditKey::Enter},        {SDLK_KP_ENTER, ui::EditKey::Enter}, {SDLK_ESCAPE, ui::EditKey::Escape},
};

class MainLoop {
public:
    MainLoop(Window& window, bool ignoreFocus) : window_(window), ignoreFocus_(ignoreFocus) {
        // Fingers arrive as fingers, and not a second time as the mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a press in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    }

    void Run() {
        auto previous = WallClock::now();
        while (!lifecycle_.IsQuitRequested()) {
            const auto start = WallClock::now();
            // Events come before the step, so the world sees this turn's input in the same frame.
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            FollowSettings();
            // The exchange yields the last turn's start and stores this one's, so each step covers
            // start to start, sleep included, and no time is lost between frames.
            World::Current().Step(start - std::exchange(previous, start), !minimised_);
            if (!minimised_) window_.Present();

            const int frameRate = minimised_ ? MinimisedFrameRate : Device::Get().targetFrameRate;
            // Measured from the start of the turn, so the work done counts towards the frame: at
            // 60 a second the next turn begins 16,666 microseconds after this one began, or at
            // once if that has passed.
            if (frameRate > 0) std::this_thread::sleep_until(start + 1'000'000us / frameRate);
        }
    }

private:
    void FollowSettings() {
        const bool verticalSync = Device::Get().verticalSync;
        // The stored value starts empty and so differs from either setting, which makes the first
        // turn apply it.
        if (std::exchange(verticalSync_, verticalSync) != verticalSync) window_.SetVerticalSync(verticalSync);
        // SDL is told only when its state differs from what the input wants.
        if (input_.WantsText() != bool(SDL_IsTextInputActive())) {
            input_.WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
        }
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return lifecycle_.Quit();
            case SDL_APP_LOWMEMORY: return lifecycle_.lowMemory.OnNext();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return Handle(event.button);
            case SDL_MOUSEMOTION: return input_.FingerMoved(Input::Mouse, MousePoint(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return input_.Wheel(event.wheel.preciseY);
            case SDL_FINGERDOWN: return input_.FingerDown(event.tfinger.fingerId, FingerPoint(event.tfinger));
            case SDL_FINGERMOTION: return input_.FingerMoved(event.tfinger.fingerId, FingerPoint(event.tfinger));
            case SDL_FINGERUP: return input_.FingerUp(event.tfinger.fingerId, FingerPoint(event.tfinger));
            case SDL_TEXTINPUT: return input_.Type(event.text.text);
            // Repeats of a held key are not filtered out, so holding Backspace goes on deleting.
            case SDL_KEYDOWN: return Handle(event.key);
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return window_.FollowSize();
            case SDL_WINDOWEVENT_LEAVE: return input_.MouseLeft();
            case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false);
        }
    }

    void Handle(const SDL_MouseButtonEvent& event) {
        // Only the left button acts as a finger; its presses, moves and releases share the
        // Input::Mouse id.
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = MousePoint(event.x, event.y);
        event.state == SDL_PRESSED ? input_.FingerDown(Input::Mouse, point) : input_.FingerUp(Input::Mouse, point);
    }

    void Handle(const SDL_KeyboardEvent& event) {
        if (const auto key = EditKeys.find(event.keysym.sym); key != EditKeys.end()) input_.PressKey(key->second);
    }

    void SetFocused(bool focused) {
        // With focus ignored the exchange is not reached, and focused_ stays true. An event that
        // repeats the known state is dropped.
        if (ignoreFocus_ || std::exchange(focused_, focused) == focused) return;
        // The release may go to another window, so touches end here, before the listeners hear of
        // the loss.
        if (!focused) input_.CancelTouches();
        lifecycle_.focusChanged.OnNext(focused);
    }

    void SetMinimised(bool minimised) {
        // The state is stored even when focus is ignored, since drawing and the frame rate depend
        // on it; only the notice is held back.
        if (std::exchange(minimised_, minimised) != minimised && !ignoreFocus_)
            lifecycle_.pauseChanged.OnNext(minimised);
    }

    Vec2 MousePoint(int x, int y) const {
        // SDL gives window units from the top. With a density of 2 and a screen 1200 pixels high,
        // y = 100 becomes 200 from the top and 1000 from the bottom.
        const Vec2 fromTop = Vec2(x, y) * window_.PixelDensity();
        return {fromTop.x, Screen::Size().y - fromTop.y};
    }

    static Vec2 FingerPoint(const SDL_TouchFingerEvent& finger) {
        // Touch positions are fractions of the window, so they need no density: y = 0.25 on the
        // same screen gives 900.
        return Vec2(finger.x, 1 - finger.y) * Screen::Size();
    }

    Window& window_;
    Input& input_ = Input::Get();
    Lifecycle& lifecycle_ = Lifecycle::Get();
    const bool ignoreFocus_;
    std::optional<bool> verticalSync_;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace

void RunMainLoop(Window& window, bool ignoreFocus) { MainLoop(window, ignoreFocus).Run(); }

}  // namespace velmora

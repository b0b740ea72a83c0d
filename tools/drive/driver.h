#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/window.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "scenes/game.h"

namespace velmora::drive {

using ScenarioFailure = NamedException<"Velmora.Drive.ScenarioFailure">;
/// The game logged an exception. Steps that may fail and be given up on let this one through: it always fails the run.
struct GameLoggedException : ScenarioFailure {
    using ScenarioFailure::ScenarioFailure;
};

struct DriveOptions {
    scenes::GameOptions game{.environment = foundation::Environment::DEVELOPMENT};
    WindowOptions window{.title = "Vantrel", .offscreen = true};
    int seed = 1;
    /// Given at the login; "Officer" and the seed when empty.
    std::string nickname;
    int waves = 2;
    Seconds seconds = 60s;
    std::filesystem::path shots;
    /// Off, only the shots are drawn.
    bool render = true;
};

/// Something a finger can reach now. Positions are in pixels from the screen's bottom left.
struct Target {
    Ref<Object> object;
    std::string caption;
    Vec2 position;
};

/// Plays the real game on a stepped clock. A scenario may read the game's state to decide, but acts only through the
/// touches and the typing here. Whatever does not go as expected throws ScenarioFailure, and so does the first frame
/// in which the game logs an exception.
class Driver {
public:
    static constexpr Seconds FrameTime = 25ms;

    explicit Driver(DriveOptions options);
    ~Driver();

    const DriveOptions& Options() const { return options_; }

    // Time.

    void Step(int frames = 1);
    void Wait(Seconds duration);
    /// `what` completes "Waited in vain for ...".
    void WaitFor(std::string_view what, const std::function<bool()>& condition, Seconds limit = 60s);
    /// The same, but running out of time is no failure.
    bool WaitWhile(const std::function<bool()>& condition, Seconds limit);
    /// Until the scene has finished loading and nothing covers it.
    void WaitForScene(std::string_view name);
    /// Holds the stepped clock to the wall clock, for playing with other processes.
    void KeepRealTime(bool on) { realTime_ = on; }
    /// Game time since the run began, across relaunches.
    Seconds Played() const;

    // Looking.

    /// The interface's controls, then the things in the world that are in view.
    std::vector<Target> Targets();
    /// By the name of its object.
    std::optional<Target> FindTarget(std::string_view name);
    bool CanTap(std::string_view name) { return FindTarget(name).has_value(); }
    /// Whether any shown text contains this.
    bool Shows(std::string_view text);
    Vec2 OnScreen(Vec3 worldPoint);
    /// The middle of what the object and its children show.
    Vec2 OnScreen(Object& object);
    /// Saves "<scenario>-<count>-<name>.png" when shots were asked for.
    void Shot(std::string_view name);
    /// The same, for a picture that is not the screen's.
    void Shot(std::string_view name, const Image& picture);
    void Expect(bool holds, std::string_view what);

    // Acting.

    /// Each touch waits until a press there is taken: a panel that has just opened takes none in its first moment.
    void Tap(Vec2 position);
    /// Waits until it can be tapped.
    void Tap(std::string_view name, Seconds limit = 30s);
    /// As quick as a player's: the second tap lands in the first moment of whatever the first one opened there.
    void DoubleTap(Vec2 position);
    /// Taps there `count` times, each `gap` after the one before, as a finger that does not wait for what opens under
    /// it. A tap takes 100 ms.
    void Taps(Vec2 position, int count, Seconds gap);
    void Drag(Vec2 from, Vec2 to, Seconds duration);
    void Press(Vec2 position);
    void MoveTo(Vec2 position, Seconds duration);
    void Release();
    void Type(std::string text);

    // The run itself.

    /// Quits the game and starts it again on the same data directory, doing what is given in between.
    void Relaunch(const std::function<void()>& whileStopped = {});
    /// The same, as if with another `--server`.
    void RelaunchAgainst(std::string serverUrl);
    /// Runs the steps, in which the game is expected to log exceptions. Returns them.
    std::vector<std::string> AllowingExceptions(const std::function<void()>& steps);
    void SetShotPrefix(std::string prefix) { shotPrefix_ = std::move(prefix); }
    const std::string& ShotPrefix() const { return shotPrefix_; }
    /// Bytes of memory the process holds now.
    static std::size_t MemoryInUse();
    /// The figures of the run, as one JSON object.
    std::string Report(std::string_view scenario) const;

private:
    class Watch;

    void Launch();
    void PressAtOnce(Vec2 position);

    DriveOptions options_;
    std::unique_ptr<Watch> watch_;
    std::optional<Window> window_;
    std::optional<scenes::Game> game_;
    std::string shotPrefix_;
    int shots_ = 0;
    Vec2 finger_;
    bool realTime_ = false;
    bool exceptionsAllowed_ = false;
};

/// A named play-through. Define one at namespace scope in a file under scenarios/, and list it in CMakeLists.txt.
struct Scenario {
    Scenario(std::string name, std::function<void(Driver&)> play);

    static std::vector<const Scenario*>& All();
    /// Throws for an unknown name.
    static const Scenario& Named(std::string_view name);

    std::string name;
    std::function<void(Driver&)> play;
};

}  // namespace velmora::drive

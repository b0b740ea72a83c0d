/*
 * Plays the game from outside: it launches it, feeds it touches and typed text, waits for
 * conditions and records what the run costs. Time passes only through Step, which runs whole
 * frames, times them and throws if the game logged an exception. The waits check a condition
 * between such frames, and the touch methods post an input event and then step so that the game
 * sees it. Watch outlives a relaunch, so the frame count, the timings and the calendar carry on
 * from one launch to the next. Scenarios register themselves and are looked up by name.
 */
#include "drive/driver.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/net/http_transport.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/interface.h"
#include "foundation/layers.h"
#include "foundation/scene_service/scene_service.h"
#include "mobile/hands/mobile_interactor.h"

namespace velmora::drive {
namespace {

using WallClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<float, std::milli>;

constexpr DateTime FirstDay = std::chrono::sys_days(2026y / 6 / 15) + 12h;
// Every touch uses this one id, so a press has to be released before the next begins.
constexpr std::int64_t Finger = 0;

/// Durations in buckets a tenth of a percent wide, so that a run of any length takes the same memory and the figures
/// of a long run do not weigh on the memory it measures.
class Durations {
public:
    void Add(Milliseconds duration) {
        ++count_;
        // Each bucket is 0.1% wider than the one before. For 1 ms, log(2000) / log(1.001) is about
        // 7604.7, so it lands in bucket 7605, whose middle reads back as 1.000 ms. Anything up to
        // Least shares bucket 0, which also keeps zero away from the logarithm.
        ++buckets_[duration.count() <= Least ? 0 : int(std::log(duration.count() / Least) / std::log1p(Step)) + 1];
    }
    std::size_t Count() const { return count_; }

    float Percentile(float share) const {
        if (count_ == 0) return 0;
        // With 100 durations and a share of 0.5 the rank is 49. The map runs from the shortest
        // bucket up, so the first one to bring the running count above 49 holds the 50th shortest.
        const auto rank = std::size_t(share * float(count_ - 1));
        std::size_t below = 0;
        for (const auto& [bucket, count] : buckets_) {
            if ((below += count) > rank) {
                const float middle = bucket == 0 ? 0 : Least * std::pow(1 + Step, float(bucket) - 0.5f);
                return std::round(middle * 1000) / 1000;
            }
        }
        return 0;
    }

private:
    static constexpr float Least = 0.0005f, Step = 0.001f;

    std::map<int, std::size_t> buckets_;
    std::size_t count_ = 0;
};

/// The middle of one of its colliders where a finger would really reach it.
std::optional<Vec2> WhereToTouch(Interactable& interactable) {
    const auto hands = Scenes::FindComponents<mobile::MobileInteractor>();
    if (hands.empty() || !interactable.IsAvailable()) return {};
    const Camera& camera = *hands.front()->playerCamera;
    const bool isKey = interactable.GetObject().HasTag(foundation::tags::Key);
    // The middle first; then, as a player would, the parts of it that show past whatever lies on top of it.
    std::vector<Vec3> offsets{Vec3(0)};
    // Six points towards the faces, then eight towards the corners. At half of the half size they
    // all lie well inside the collider's box, where the edge would be easy to miss.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5f, 0.5f}) {
            Vec3 offset(0);
            offset[axis] = side;
            offsets.push_back(offset);
        }
    }
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            for (const float z : {-0.5f, 0.5f}) offsets.emplace_back(x, y, z);
        }
    }
    for (const Vec3& offset : offsets) {
        for (const auto& collider : interactable.GetObject().GetAllInChildren<Collider>()) {
            const Volume volume = collider->WorldVolume();
            const Vec3 point =
                camera.WorldToScreenPoint(volume.pose.position + volume.pose.rotation * (offset * volume.HalfSize()));
            const Vec2 pixel(point);
            // Drops points behind the camera and points that clamping to the screen would move,
            // which are those outside it.
            if (point.z <= 0 || glm::clamp(pixel, Vec2(0), Screen::Size()) != pixel) continue;
            const auto reaches = [&](const auto& hand) { return hand->GetInteractableAt(pixel) == Ref(interactable); };
            // A key needs only to be clear of the interface; anything else must also be what some
            // hand picks at that very pixel.
            if (!ui::Interface::Get().IsOver(pixel) && (isKey || std::ranges::any_of(hands, reaches))) return pixel;
        }
    }
    return {};
}

}  // namespace

/// What the run has logged and cost so far.
class Driver::Watch {
public:
    std::vector<std::string> TakeExceptions() {
        const std::scoped_lock lock(lock_);
        return std::exchange(exceptions_, {});
    }

    const WallClock::time_point began = WallClock::now();
    WallClock::time_point nextFrame;
    Durations updateMs, frameMs;

private:
    std::mutex lock_;
    std::vector<std::string> exceptions_;
    // Declared last, so that the hook is set after the lock and the list exist and is removed
    // before they go.
    LogHook hook_{[this](const LogEntry& entry) {
        const std::scoped_lock lock(lock_);
        if (entry.type == LogType::Exception) exceptions_.push_back(entry.message);
    }};
};

Driver::Driver(DriveOptions options) : options_(std::move(options)), watch_(std::make_unique<Watch>()) {
    Screen::Resize(options_.window.width, options_.window.height);
    // Shots need a window to capture from even when the frames themselves are not drawn.
    if (options_.render || !options_.shots.empty()) window_.emplace(options_.window);
    Launch();
}

Driver::~Driver() = default;

void Driver::Launch() {
    game_.emplace(options_.game);
    // The game seeds itself from the calendar's millisecond.
    const auto played = std::chrono::round<std::chrono::milliseconds>(FrameTime * watch_->frameMs.Count());
    // The time already played is added, so a relaunch goes on from where the calendar stood
    // instead of returning to the first day. At the first launch with seed 7 it is 7 ms past noon.
    Calendar::Inject(FirstDay + played + 1ms * options_.seed);
    Random::Seed(options_.seed);
}

void Driver::Relaunch(const std::function<void()>& whileStopped) {
    // The old game is gone before whileStopped runs, so that step finds no game running.
    game_.reset();
    if (whileStopped) whileStopped();
    Launch();
    Step();
}

void Driver::RelaunchAgainst(std::string serverUrl) {
    options_.game.serverUrl = std::move(serverUrl);
    Relaunch();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (realTime_) {
            const auto frame = std::chrono::round<WallClock::duration>(FrameTime);
            // The deadline moves on from the last deadline, not from now, so a slow frame is made
            // up by shorter sleeps. The maximum limits that debt: after a stall of 5 s the game
            // hurries through one second, not five.
            watch_->nextFrame = std::max(watch_->nextFrame + frame, WallClock::now() - 1s);
            std::this_thread::sleep_until(watch_->nextFrame);
        }
        // Waited for before the clock starts, so the network does not weigh on the frame times.
        net::HttpTransport::Get().WaitForAnswers();

        const auto start = WallClock::now();
        game_->GetWorld().Step(FrameTime, options_.render);
        watch_->updateMs.Add(WallClock::now() - start - game_->GetWorld().LastDrawTime());
        if (options_.render) window_->Present();
        // Added once for each frame, because Played and Launch take the game's time from this
        // count.
        watch_->frameMs.Add(WallClock::now() - start);

        // The exceptions stay in the watch, where AllowingExceptions collects them; taking them
        // there also keeps the next Step from throwing over them.
        if (exceptionsAllowed_) continue;
        const auto exceptions = watch_->TakeExceptions();
        if (!exceptions.empty()) throw GameLoggedException("The game logged " + exceptions.front());
    }
}

std::vector<std::string> Driver::AllowingExceptions(const std::function<void()>& steps) {
    exceptionsAllowed_ = true;
    steps();
    exceptionsAllowed_ = false;
    return watch_->TakeExceptions();
}

Seconds Driver::Played() const { return FrameTime * float(watch_->frameMs.Count()); }

void Driver::Wait(Seconds duration) { Step(int(std::lround(duration / FrameTime))); }

bool Driver::WaitWhile(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the first frame, so a wait that is already over costs none,
    // and it is tested again after the last frame before the limit fails it.
    for (Seconds waited{}; condition(); waited += FrameTime) {
        if (waited >= limit) return false;
        Step();
    }
    return true;
}

void Driver::WaitFor(std::string_view what, const std::function<bool()>& condition, Seconds limit) {
    if (!WaitWhile(std::not_fn(condition), limit)) throw ScenarioFailure(fmt::format("Waited in vain for {}", what));
}

void Driver::WaitForScene(std::string_view name) {
    WaitFor(fmt::format("the scene {}", name), [&] {
        return Scenes::Find(name) && !Scenes::Find(foundation::scene_names::Loading) &&
               !foundation::NimbelSceneManagerProvider::GetSceneManagerService()->IsLoadingScene();
    });
}

void Driver::Expect(bool holds, std::string_view what) {
    if (!holds) throw ScenarioFailure(fmt::format("Expected {}", what));
}

std::vector<Target> Driver::Targets() {
    std::vector<Target> targets;
    for (const auto& tappable : ui::Interface::Get().Tappables()) {
        targets.push_back({tappable.control->GetObject(), tappable.caption, tappable.position});
    }
    for (const auto& interactable : Scenes::FindComponents<Interactable>()) {
        if (const auto position = WhereToTouch(*interactable)) {
            targets.push_back({interactable->GetObject(), {}, *position});
        }
    }
    return targets;
}

std::optional<Target> Driver::FindTarget(std::string_view name) {
    // Targets lists the interface before the world, so a control wins over an object of the same
    // name.
    for (auto& target : Targets()) {
        if (target.object->Name() == name) return target;
    }
    return std::nullopt;
}

bool Driver::Shows(std::string_view text) {
    return std::ranges::any_of(ui::Interface::Get().ShownTexts(),
                               [&](const std::string& shown) { return text::Contains(shown, text); });
}

Vec2 Driver::OnScreen(Vec3 worldPoint) { return Camera::Main()->WorldToScreenPoint(worldPoint); }

Vec2 Driver::OnScreen(Object& object) {
    std::optional<Bounds> shown;
    for (const auto& renderer : object.GetAllInChildren<Renderer>()) {
        // The first running renderer is joined with its own bounds, so the box starts there and
        // not at the origin. With none running, the object's position is used.
        if (renderer->IsRunning()) shown = renderer->WorldBounds().Including(shown.value_or(renderer->WorldBounds()));
    }
    return OnScreen(shown ? shown->Center() : object.Position());
}

void Driver::Shot(std::string_view name) {
    if (!options_.shots.empty()) Shot(name, RenderSystem::Get().CaptureScreen());
}

void Driver::Shot(std::string_view name, const Image& picture) {
    if (options_.shots.empty()) return;
    picture.SavePng(options_.shots / fmt::format("{}-{:02}-{}.png", shotPrefix_, ++shots_, name));
}

void Driver::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Driver::Tap(std::string_view name, Seconds limit) {
    // Where it is once it takes presses, after a panel has sprung up to its size.
    WaitFor(
        fmt::format("\"{}\" to come within reach", name),
        [&] {
            const auto target = FindTarget(name);
            return target && ui::Interface::Get().TakesPress(target->position);
        },
        limit);
    // WaitFor returns without another frame once its condition holds, so the target is still there
    // to be found again.
    Tap(FindTarget(name)->position);
}

void Driver::DoubleTap(Vec2 position) {
    Tap(position);
    // Skips the wait in Press, which could stretch the gap between the two taps.
    PressAtOnce(position);
    Release();
}

void Driver::Taps(Vec2 position, int count, Seconds gap) {
    constexpr int FramesOfATap = 4;
    for (int tap = 0; tap < count; ++tap) {
        // The gap runs from press to press, and a tap itself takes 4 frames, 2 down and 2 up: a
        // gap of 10 frames waits 6, and one of 4 or fewer waits none.
        if (tap > 0) Wait(std::max<Seconds>(gap - FramesOfATap * FrameTime, {}));
        PressAtOnce(position);
        Release();
    }
}

void Driver::Drag(Vec2 from, Vec2 to, Seconds duration) {
    Press(from);
    MoveTo(to, duration);
    Release();
}

void Driver::Press(Vec2 position) {
    WaitFor(
        fmt::format("the panel at {:.0f}, {:.0f} to take presses", position.x, position.y),
        [&] { return ui::Interface::Get().TakesPress(position); }, 5s);
    PressAtOnce(position);
}

void Driver::PressAtOnce(Vec2 position) {
    Input::Get().FingerDown(Finger, finger_ = position);
    Step(2);
}

void Driver::MoveTo(Vec2 position, Seconds duration) {
    for (int left = std::max(1, int(duration / FrameTime)); left > 0; --left) {
        // Dividing what is left by the frames left gives even steps that end exactly on the
        // target: from 0 to 90 in 3 frames goes to 30, 60 and 90.
        Input::Get().FingerMoved(Finger, finger_ += (position - finger_) / float(left));
        Step();
    }
}

void Driver::Release() {
    Input::Get().FingerUp(Finger, finger_);
    Step(2);
}

void Driver::Type(std::string text) {
    Input::Get().Type(std::move(text));
    Step();
}

std::size_t Driver::MemoryInUse() {
    // What the game holds, not what the allocator keeps in hand from what it freed: without the trim, the same game
    // reads a few megabytes apart from run to run.
    malloc_trim(0);
    // The file counts in pages, hence the page size below; if it cannot be read, the result is 0.
    std::size_t pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%zu %zu", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

std::string Driver::Report(std::string_view scenario) const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto frames = watch_->frameMs.Count();
    return Json(Json::Object{
                    {"scenario", scenario},
                    {"game_seconds", (FrameTime * frames).count()},
                    {"wall_seconds", Seconds(WallClock::now() - watch_->began).count()},
                    {"frames", frames},
                    {"update_ms_p50", watch_->updateMs.Percentile(0.5f)},
                    {"update_ms_p99", watch_->updateMs.Percentile(0.99f)},
                    {"frame_ms_p50", watch_->frameMs.Percentile(0.5f)},
                    {"frame_ms_p99", watch_->frameMs.Percentile(0.99f)},
                    {"peak_rss_mb", usage.ru_maxrss / 1024},
                })
        .Dump();
}

Scenario::Scenario(std::string name, std::function<void(Driver&)> play) : name(std::move(name)), play(std::move(play)) {
    // The list keeps this address, so a scenario must stay where it was built for as long as the
    // list is used.
    All().push_back(this);
}

std::vector<const Scenario*>& Scenario::All() {
    // Made on the first call, so scenarios that are globals in other files can register before
    // main, whatever order they are built in.
    static std::vector<const Scenario*> all;
    return all;
}

const Scenario& Scenario::Named(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &Scenario::name);
    if (found == All().end()) throw ScenarioFailure(fmt::format("There is no scenario \"{}\"", name));
    return **found;
}

}  // namespace velmora::drive

#include <algorithm>
#include <random>
#include <set>

#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "foundation/scene_service/scene_service.h"

// Touches at random through the whole game for a given stretch of game time, with pauses, lost focus, the window put
// away and restarts. It fails on whatever the driver fails on (a crash, a logged exception, a sanitizer's report) and
// on a dead end: nothing to touch, or nothing that changes, for a long while.
namespace velmora::drive {
namespace {

using namespace std::chrono_literals;

/// Loading a place or sitting through a board takes less.
constexpr auto NothingToTouchLimit = 3min;
/// A wave lasts less; after that the booth changes or the game is over.
constexpr auto UnchangedLimit = 12min;
constexpr auto ReportEvery = 10min;

/// What a player might do next, with its share of the moves.
enum class Move { TapTarget, TapAnywhere, Drag, TypeText, PressKey, Pause, LoseFocus, PutAway, Restart };
constexpr std::array<std::pair<Move, int>, 9> Shares{{
    {Move::TapTarget, 700},
    {Move::TapAnywhere, 60},
    {Move::Drag, 80},
    {Move::TypeText, 30},
    {Move::PressKey, 20},
    {Move::Pause, 60},
    {Move::LoseFocus, 25},
    {Move::PutAway, 15},
    {Move::Restart, 4},
}};

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver), random_(std::uint32_t(driver.Options().seed)) {}

    void Play() {
        const Seconds end = driver_.Options().seconds;
        Seconds nextReport = ReportEvery;
        while (Played() < end) {
            Look();
            if (Lifecycle::Get().IsQuitRequested()) {
                driver_.Relaunch();
                ++restarts_;
                continue;
            }
            Make(PickMove());
            if (Played() >= nextReport) {
                nextReport += ReportEvery;
                fmt::print("monkey: {:.0f} min of play, {} scenes, {} things touched, {} restarts\n", Played() / 1min,
                           scenes_.size(), touched_.size(), restarts_);
            }
        }
        std::vector<std::string> stays;
        for (const auto& [scene, stay] : scenes_) stays.push_back(fmt::format("{} {:.0f} s", scene, stay.count()));
        fmt::print("monkey: seed {} played {:.0f} s ({}), touched {} things, restarted {} times\n",
                   driver_.Options().seed, Played().count(), fmt::join(stays, ", "), touched_.size(), restarts_);
    }

private:
    Seconds Played() const { return driver_.Played(); }

    template <class T>
    T Uniform(T low, T high) {
        if constexpr (std::is_integral_v<T>)
            return std::uniform_int_distribution<T>(low, high)(random_);
        else
            return std::uniform_real_distribution<T>(low, high)(random_);
    }
    Seconds Between(Seconds low, Seconds high) { return Seconds(Uniform(low.count(), high.count())); }
    Vec2 Anywhere() { return {Uniform(0.f, Screen::Size().x - 1), Uniform(0.f, Screen::Size().y - 1)}; }

    /// Notes where the game stands, and fails once it has stood still too long.
    void Look() {
        targets_ = driver_.Targets();
        const auto manager = foundation::NimbelSceneManagerProvider::GetSceneManagerService();
        const std::string scene = manager->GetActiveSceneName();
        scenes_[scene] += Played() - lastLook_;
        lastLook_ = Played();

        std::set<std::string> names{scene};
        for (const Target& target : targets_) names.insert(target.object->Name());
        if (targets_.empty()) {
            if (Played() - lastTouchable_ > NothingToTouchLimit) Fail("nothing to touch");
        } else {
            lastTouchable_ = Played();
        }
        if (names != lastSeen_) {
            lastSeen_ = std::move(names);
            lastChange_ = Played();
        } else if (Played() - lastChange_ > UnchangedLimit) {
            Fail("nothing that changes");
        }
    }

    [[noreturn]] void Fail(std::string_view what) {
        std::vector<std::string> names;
        for (const Target& target : targets_) names.push_back(target.object->Name());
        throw ScenarioFailure(fmt::format("A dead end in {}: {} for a long while (last to touch: {})",
                                          *lastSeen_.begin(), what, fmt::join(names, ", ")));
    }

    Move PickMove() {
        // A player who has opened a text field types into it.
        if (Input::Get().WantsText() && Uniform(0, 1) == 0) return Move::TypeText;
        int total = 0;
        for (const auto& [move, share] : Shares) total += share;
        int pick = Uniform(0, total - 1);
        for (const auto& [move, share] : Shares) {
            if ((pick -= share) < 0) return move;
        }
        return Move::TapTarget;
    }

    /// Things touched less often come first, so that the run reaches every corner and not only the nearest.
    const Target* PickTarget() {
        if (targets_.empty()) return nullptr;
        std::vector<double> weights;
        for (const Target& target : targets_) weights.push_back(1.0 / (1 + touched_[target.object->Name()]));
        return &targets_[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    }

    void Make(Move move) {
        switch (move) {
            case Move::TapTarget:
                if (const Target* target = PickTarget()) {
                    ++touched_[target->object->Name()];
                    const Vec2 at = target->position;
                    Uniform(0, 9) == 0 ? driver_.Drag(at, Anywhere(), Between(100ms, 800ms)) : driver_.Tap(at);
                } else {
                    driver_.Wait(500ms);
                }
                break;
            case Move::TapAnywhere: driver_.Tap(Anywhere()); break;
            case Move::Drag: driver_.Drag(Anywhere(), Anywhere(), Between(50ms, 1500ms)); break;
            case Move::TypeText: {
                // Mostly a fair name; now and then what no name may be. A wrong one is erased again.
                static constexpr std::array Texts{
                    "Officer",  "Ada_7", "x", "", "\u00fc\u20ac\U0001F600", "a very long name that goes on and on",
                    "<b>\\n%s", "  "};
                if (!Input::Get().WantsText()) break;
                if (Uniform(0, 1) == 0) {
                    Input::Get().PressKey(ui::EditKey::End);
                    for (int i = 0; i < 64; ++i) Input::Get().PressKey(ui::EditKey::Backspace);
                }
                const std::size_t pick = Uniform<std::size_t>(0, Texts.size() - 1);
                driver_.Type(Texts[Uniform(0, 1) == 0 ? pick % 2 : pick]);
                break;
            }
            case Move::PressKey: {
                static constexpr std::array Keys{ui::EditKey::Enter, ui::EditKey::Escape, ui::EditKey::Backspace};
                Input::Get().PressKey(Keys[Uniform<std::size_t>(0, Keys.size() - 1)]);
                driver_.Step();
                break;
            }
            case Move::Pause: driver_.Wait(Between(1s, 20s)); break;
            case Move::LoseFocus:
                Input::Get().CancelTouches();
                Lifecycle::Get().focusChanged.OnNext(false);
                driver_.Wait(Between(100ms, 10s));
                Lifecycle::Get().focusChanged.OnNext(true);
                driver_.Step();
                break;
            case Move::PutAway:
                Lifecycle::Get().pauseChanged.OnNext(true);
                driver_.Wait(Between(1s, 30s));
                Lifecycle::Get().pauseChanged.OnNext(false);
                driver_.Step();
                break;
            case Move::Restart:
                driver_.Relaunch();
                ++restarts_;
                break;
        }
    }

    Driver& driver_;
    std::mt19937 random_;
    std::vector<Target> targets_;
    std::map<std::string, int> touched_;
    std::map<std::string, Seconds> scenes_;
    std::set<std::string> lastSeen_;
    Seconds lastTouchable_{}, lastChange_{}, lastLook_{};
    int restarts_ = 0;
};

const Scenario RandomPlay("monkey", [](Driver& driver) { Monkey(driver).Play(); });

}  // namespace
}  // namespace velmora::drive

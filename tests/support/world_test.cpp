/*
 * Gives a test a world that moves only when it is stepped, from a set date and seed. A hook
 * gathers the log entries under logLock_ from the start, and the destructor fails the test over
 * exceptions that were not taken out of that list.
 */
#include "support/world_test.h"

#include <cmath>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"

namespace velmora {

WorldTest::WorldTest()
    : hook_([this](const LogEntry& entry) {
          const std::scoped_lock lock(logLock_);
          log_.push_back(entry);
      }) {
    Log::SetFilter(LogType::Log);
    DataDirectory::Set(dataDirectory_.Path());
    Calendar::Inject(std::chrono::sys_days(2026y / 6 / 15) + 12h);
    Random::Seed(1);
}

WorldTest::~WorldTest() {
    // The check comes last, so that exceptions logged while the subscriptions and the world are
    // torn down count too.
    subscriptions.Dispose();
    world.Clear();
    EXPECT_THAT(TakeExceptions(), ::testing::IsEmpty());
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(FrameTime);
}

// 600 ms makes 30 frames. Rounding keeps a quotient that falls just short of 30 from being cut to
// 29.
void WorldTest::Advance(Seconds duration) { Step(int(std::lround(duration / FrameTime))); }

bool WorldTest::AdvanceUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before each step, so one that already holds costs no frame, and it
    // gets a last test when the limit is reached.
    for (Seconds waited{}; !condition(); waited += FrameTime) {
        if (waited >= limit) return false;
        Step();
    }
    return true;
}

std::vector<std::string> WorldTest::Logged(LogType type) const {
    const std::scoped_lock lock(logLock_);
    std::vector<std::string> messages;
    for (const auto& entry : log_) {
        if (entry.type == type) messages.push_back(entry.message);
    }
    return messages;
}

std::vector<std::string> WorldTest::TakeExceptions() {
    // Logged takes logLock_ itself, so it must return before the lock is taken here; the mutex is
    // not recursive.
    auto exceptions = Logged(LogType::Exception);
    const std::scoped_lock lock(logLock_);
    std::erase_if(log_, [](const LogEntry& entry) { return entry.type == LogType::Exception; });
    return exceptions;
}

std::vector<std::string> WorldTest::TappableNames() {
    std::vector<std::string> names;
    for (const ui::Tappable& tappable : ui::Interface::Get().Tappables()) names.emplace_back(tappable.name);
    return names;
}

void WorldTest::TapButton(std::string_view name) {
    for (const ui::Tappable& tappable : ui::Interface::Get().Tappables()) {
        if (tappable.name != name) continue;
        Input::Get().Tap(tappable.position);
        Step(2);
        Advance(600ms);
        return;
    }
    ADD_FAILURE() << "no button " << name << " among " << ::testing::PrintToString(TappableNames());
}

}  // namespace velmora

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/scene/scenes.h"

namespace velmora {

/// A world on a stepped clock, with an empty data directory, a fixed date and a fixed seed. A logged exception that
/// the test did not claim with TakeExceptions fails it.
class WorldTest : public ::testing::Test {
protected:
    static constexpr Seconds FrameTime = 20ms;

    WorldTest();
    ~WorldTest() override;

    void Step(int frames = 1);
    void Advance(Seconds duration);
    /// Steps until the condition holds; false when it does not within the limit.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, Seconds limit = 60s);
    /// The names of the buttons a finger can reach now.
    static std::vector<std::string> TappableNames();
    /// Taps the reachable button of that name and lets the tap land; a failure of the test if none is shown.
    void TapButton(std::string_view name);

    /// What the stream emits from now on. The list grows as the test goes on.
    template <class T>
    const std::vector<T>& Record(const Observable<T>& stream) {
        const auto values = std::make_shared<std::vector<T>>();
        records_.push_back(values);
        stream.Subscribe(subscriptions, [values](const T& value) { values->push_back(value); });
        return *values;
    }

    /// The messages of this type so far.
    std::vector<std::string> Logged(LogType type) const;
    /// The exceptions logged so far, which then no longer fail the test.
    std::vector<std::string> TakeExceptions();

private:
    mutable std::mutex logLock_;
    std::vector<LogEntry> log_;
    LogHook hook_;
    TemporaryDirectory dataDirectory_;
    std::vector<std::shared_ptr<void>> records_;

protected:
    World world;
    CompositeDisposable subscriptions;
};

}  // namespace velmora

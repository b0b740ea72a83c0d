#pragma once

#include <deque>
#include <optional>

#include "foundation/runtime/runtime.h"

namespace velmora::foundation {

struct FpsData {
    int MinFps = 0;
    int MaxFps = 0;
    int AverageFps = 0;

    bool operator==(const FpsData&) const = default;
};

/// The latest frame-rate samples.
class FpsTrackerRepository {
public:
    static constexpr std::size_t Limit = 10;

    static std::shared_ptr<FpsTrackerRepository> GetFromProvider();

    void Queue(int fps);
    /// All 0 before the first sample.
    FpsData GetData() const;

private:
    std::deque<int> queue_;
};

/// Samples the frame rate twice a second, and now and then reports it.
class FpsTracker final : public VRRuntimeBehaviour {
public:
    /// In samples.
    int intervalToSendMetric = 120;

    Observable<Unit> Initialize() override;
    /// The rate that a frame of this real length stands for. A frame that took no measurable time tells none.
    static std::optional<int> RateOf(float frameSeconds);

private:
    void Sample(int tick);
};

}  // namespace velmora::foundation

#pragma once

#include <algorithm>
#include <string>

#include "engine/core/time.h"

namespace velmora::waves {

/// A reading of the wave clock. It can pass below zero between two frames.
class WaveTimeLeft {
public:
    WaveTimeLeft() = default;
    explicit WaveTimeLeft(Seconds time) : time_(time) {}

    [[nodiscard]] WaveTimeLeft RemoveTime(Seconds time) const { return WaveTimeLeft(time_ - time); }
    bool TimeExpired() const { return time_ <= Seconds::zero(); }
    bool LessThanAMinute() const { return time_ < std::chrono::minutes(1); }
    /// Never negative.
    Seconds GetTimeLeft() const { return std::max(time_, Seconds::zero()); }
    /// Minutes, seconds and hundredths: "02:05:50".
    std::string GetTimeWithFormat() const;

    bool operator==(const WaveTimeLeft&) const = default;

private:
    Seconds time_{};
};

}  // namespace velmora::waves

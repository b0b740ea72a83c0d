/*
 * Takes the length of the current frame at a steady interval, turns it into a rate and keeps the
 * latest rates in a shared repository, from which GetData works out minimum, maximum and average.
 */
#include "foundation/monitoring/fps_tracker.h"

#include <algorithm>
#include <numeric>

#include "app_services/api/analytics.h"
#include "foundation/locator/provider.h"

namespace velmora::foundation {
namespace {
constexpr auto SamplePeriod = 500ms;
/// Beyond any screen's; a faster reading is a clock that barely moved.
constexpr float FastestRate = 10000;
}  // namespace

std::shared_ptr<FpsTrackerRepository> FpsTrackerRepository::GetFromProvider() {
    return Provider::Service<FpsTrackerRepository>();
}

void FpsTrackerRepository::Queue(int fps) {
    queue_.push_back(fps);
    // Dropping the oldest after each push keeps at most 10 samples, about the last five seconds.
    if (queue_.size() > Limit) queue_.pop_front();
}

FpsData FpsTrackerRepository::GetData() const {
    if (queue_.empty()) return {};
    const auto [min, max] = std::ranges::minmax(queue_);
    // The size is cast so that the division stays signed. It truncates: 60, 72 and 71 give 203 / 3
    // = 67.
    return {min, max, std::accumulate(queue_.begin(), queue_.end(), 0) / int(queue_.size())};
}

Observable<Unit> FpsTracker::Initialize() {
    return rx::Call([this] {
        Log::Info("[FpsTracker] Initialize FPS Tracker");
        rx::Interval(SamplePeriod).Subscribe(*this, [this](int tick) { Sample(tick); });
    });
}

std::optional<int> FpsTracker::RateOf(float frameSeconds) {
    // Written as a negation so that NaN is turned away along with zero and negative lengths.
    if (!(frameSeconds > 0)) return std::nullopt;
    // Capped before the conversion, because a float too large for an int makes it undefined:
    // 0.00001 s gives 10000, not 100000.
    return int(std::min(1 / frameSeconds, FastestRate));
}

void FpsTracker::Sample(int tick) {
    if (const auto rate = RateOf(Time::DeltaSeconds(Clock::Real)))
        FpsTrackerRepository::GetFromProvider()->Queue(*rate);
    // With an interval of 120 and two ticks a second, an event goes out once a minute, and none at
    // tick 0. The interval must not be 0, as it is a divisor.
    if (tick == 0 || tick % intervalToSendMetric != 0) return;
    app_services::TagEvent(app_services::EventCategories::Technical, "fps",
                           {{"interval_to_send_metric", intervalToSendMetric}});
}

}  // namespace velmora::foundation

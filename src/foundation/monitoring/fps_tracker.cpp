#include "foundation/monitoring/fps_tracker.h"

#include <algorithm>
#include <numeric>

#include "app_services/api/analytics.h"
#include "foundation/locator/provider.h"

namespace velmora::foundation {
namespace {
constexpr auto SamplePeriod = 500ms;
}

std::shared_ptr<FpsTrackerRepository> FpsTrackerRepository::GetFromProvider() {
    return Provider::Service<FpsTrackerRepository>();
}

void FpsTrackerRepository::Queue(int fps) {
    queue_.push_back(fps);
    if (queue_.size() > Limit) queue_.pop_front();
}

FpsData FpsTrackerRepository::GetData() const {
    if (queue_.empty()) return {};
    const auto [min, max] = std::ranges::minmax(queue_);
    return {min, max, std::accumulate(queue_.begin(), queue_.end(), 0) / int(queue_.size())};
}

Observable<Unit> FpsTracker::Initialize() {
    return rx::Call([this] {
        Log::Info("[FpsTracker] Initialize FPS Tracker");
        rx::Interval(SamplePeriod).Subscribe(*this, [this](int tick) { Sample(tick); });
    });
}

void FpsTracker::Sample(int tick) {
    FpsTrackerRepository::GetFromProvider()->Queue(int(1 / Time::DeltaSeconds(Clock::Real)));
    if (tick == 0 || tick % intervalToSendMetric != 0) return;
    app_services::TagEvent(app_services::EventCategories::Technical, "fps",
                           {{"interval_to_send_metric", intervalToSendMetric}});
}

}  // namespace velmora::foundation

#include "app_services/api/prerater.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"

namespace velmora::app_services {
namespace {

constexpr auto RatingKey = "user_rating";
constexpr auto ClaimedKey = "reward_claimed";
constexpr auto TimeToComplete = 1min;

class PreraterService final : public IPreraterService {
public:
    void SetClaimed() override { Preferences::SetInt(ClaimedKey, 1); }

    void SaveRating(int rating) override {
        Preferences::SetInt(RatingKey, rating);
        Preferences::Save();
        lastSavedTime_ = Calendar::UtcNow();
    }

    bool IsClaimed() const override { return true; }
    bool HasRating() const override { return Preferences::HasKey(RatingKey); }

    bool IsRateCompleted() const override {
        return HasRating() && (!lastSavedTime_ || Calendar::UtcNow() - *lastSavedTime_ >= TimeToComplete);
    }

private:
    std::optional<DateTime> lastSavedTime_;
};

}  // namespace

std::shared_ptr<IPreraterService> PreraterProvider::GetService() {
    return Provider::Service<IPreraterService, PreraterService>("PrerateProvider.GetService");
}

}  // namespace velmora::app_services

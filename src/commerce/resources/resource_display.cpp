/*
 * Shows a resource's amount as a counter and celebrates an increase with a shower of coins. Both
 * halves listen to the same increase event: the presenter then rereads the amount from the
 * service, while the animation passes the event's own amount to Play. Play only queues a shower;
 * Update then advances showers and coins frame by frame.
 */
#include "commerce/resources/resource_display.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace velmora::commerce {
namespace {

// An empty result means that the resource has no limit, and its counter then keeps the normal
// format at whatever amount.
std::optional<int> SoftLimitOf(std::string_view resourceId) {
    if (resourceId == UserResourceConstants::Coins) return UserResourceConstants::CoinsSoftLimit;
    return std::nullopt;
}

/// Rises from 0 to 1 and eases in and out.
float EaseInOut(float t) {
    // The clamp matters because callers' times can step past 1. A t of 0.25 gives about 0.16, and
    // 0.5 gives 0.5.
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

}  // namespace

UserResourcePresenter::UserResourcePresenter(IUserResourceDisplay& view, std::string resourceId,
                                             std::shared_ptr<IUserResourceService> service,
                                             Observable<UserResourceIncreaseEvent> increases,
                                             Observable<SynchronizedResourcesEvent> synchronizations)
    : view_(view),
      resourceId_(std::move(resourceId)),
      service_(std::move(service)),
      increases_(std::move(increases)),
      synchronizations_(std::move(synchronizations)) {}

std::unique_ptr<UserResourcePresenter> UserResourcePresenter::With(IUserResourceDisplay& view, std::string resourceId) {
    return std::make_unique<UserResourcePresenter>(
        view, std::move(resourceId), UserResourcesProvider::GetUserResourceService(),
        UserResourcesProvider::OnUserResourceIncreaseEvent(), UserResourcesProvider::OnSynchronizedResourcesEvent());
}

void UserResourcePresenter::OnEnabled() {
    // Enabling twice in a row must not leave two subscriptions behind.
    subscriptions_.Clear();
    const auto ofThisResource =
        increases_.Where([id = resourceId_](const UserResourceIncreaseEvent& event) { return event.resourceId == id; });
    // The empty first value draws the counter at once. The events serve only as a signal, so the
    // service must hold the new amount before it raises one.
    rx::AnyOf(ofThisResource, synchronizations_).StartWith({}).Subscribe(subscriptions_, [this] {
        view_.DisplayAmount(service_->GetCurrentAmount(resourceId_));
    });
}

void UserResourceDisplay::DisplayAmount(int amount) {
    const auto limit = SoftLimitOf(resourceId);
    const bool atLimit = limit && amount >= *limit;
    // The formats are fields, so they are checked only here, at run time: a malformed one throws.
    text->SetText(fmt::format(fmt::runtime(atLimit ? limitFormat : normalFormat), amount));
}

void FlyingObjectAnimation::OnCreated() {
    if (totalContent) totalContent->GetObject().SetActive(false);
}

int FlyingObjectAnimation::Quantity(int amount) const {
    if (amount <= unlimitedQuantity) return std::max(amount, 0);
    const int surplus = amount - unlimitedQuantity;
    // The fraction nears maxSurplusQuantity but stays below it. With the defaults, 50 has a
    // surplus of 30, so 900 / 60 = 15 and 35 coins fly; huge amounts end at 50. Rounding up gives
    // 21 its 21st coin.
    const float bounded = float(surplus * maxSurplusQuantity) / float(surplus + maxSurplusQuantity);
    return unlimitedQuantity + int(std::ceil(bounded));
}

void FlyingObjectAnimation::Play(int amount) {
    showers_.push_back({amount, Quantity(amount)});
    if (onShowerStart) onShowerStart->Reproduce();
}

void FlyingObjectAnimation::Update() {
    const float delta = Time::DeltaSeconds();
    // Showers and coins are added while these run, so both are walked by index.
    for (std::size_t i = 0; i < showers_.size(); ++i) UpdateShower(showers_[i], delta);
    // A shower goes once its total has been shown and its last coin is out. Its coins live in
    // their own list and finish their flight without it.
    std::erase_if(showers_, [](const Shower& shower) { return shower.coinsLeft == 0 && shower.totalTime >= 1; });
    for (auto& coin : coins_) UpdateCoin(coin, delta);
    std::erase_if(coins_, [](const Coin& coin) { return !coin.object; });
}

void FlyingObjectAnimation::UpdateShower(Shower& shower, float delta) {
    // No coin leaves during this first phase, in which totalTime runs from 0 to 1, with or without
    // a panel.
    if (shower.totalTime < 1) {
        if (totalContent) {
            auto& panel = totalContent->GetObject();
            if (!panel.IsActiveSelf()) {
                // The player sees what he got, not how many coins stand for it.
                totalAmount->SetText(fmt::format("<sprite=0> {}", shower.amount));
                panel.SetActive(true);
            }
            totalContent->opacity = EaseInOut(shower.totalTime);
        }
        shower.totalTime += delta / showTotalDuration;
        if (shower.totalTime >= 1 && totalContent) totalContent->GetObject().SetActive(false);
        return;
    }
    shower.untilNextCoin -= delta;
    // A long frame may owe several coins. With 0.02 s to wait and a frame of 0.1 s, the wait is
    // -0.08; pauses of 0.05 and 0.04 bring it to 0.01, after two coins.
    while (shower.coinsLeft > 0 && shower.untilNextCoin <= 0) {
        auto& coin = coinPrefab.Instantiate(GetObject());
        const Vec3 start{0};
        coin.SetLocalPosition(start);
        coins_.push_back({coin, start, start + Random::InsideUnitSphere() * scatterRadius});
        --shower.coinsLeft;
        const float pause = Random::Range(delayBetweenCoins.first, delayBetweenCoins.second);
        shower.untilNextCoin += pause;
        // Without a pause the next coin follows in this same frame; the loop still ends, because
        // coinsLeft falls each time.
        if (pause <= 0) shower.untilNextCoin = 0;
    }
}

void FlyingObjectAnimation::UpdateCoin(Coin& coin, float delta) {
    auto& object = *coin.object;
    // The position uses the time from before this frame's step, so a coin is drawn at the very end
    // of its path before it changes phase.
    const float t = std::clamp(coin.time, 0.f, 1.f);
    if (!coin.flying) {
        object.SetLocalPosition(glm::mix(coin.from, coin.to, t));
        coin.time += delta / scatterDuration;
        if (t < 1) return;
        // Flight starts where the scatter ended. The target's place is taken once, here, so a
        // target that moves later is not followed.
        coin = {coin.object,   object.LocalPosition(),
                TargetPoint(), 0,
                true,          Random::Range(flyArcHeight.first, flyArcHeight.second)};
        return;
    }
    object.SetLocalPosition(glm::mix(coin.from, coin.to, t) + axis::Up * (EaseInOut(t) * coin.arcHeight));
    coin.time += delta / flyDuration;
    if (t < 1) return;
    object.Destroy();
    // The empty reference marks the coin for removal at the end of Update; erasing it here would
    // upset the loop that is running over the list.
    coin.object = nullptr;
    if (onReachTarget) {
        onReachTarget->GetObject().SetLocalPosition(coin.to);
        onReachTarget->ReproduceOneShot();
    }
}

Vec3 FlyingObjectAnimation::TargetPoint() const {
    if (!target) return Vec3(0);
    if (const auto canvas = GetObject().GetInParents<ui::Canvas>(); canvas && !canvas->IsInWorld()) {
        // On a screen canvas a place is its rectangle's, and the canvas says how many pixels make a unit.
        const auto from = ui::Rect::Of(GetObject()).ScreenBox(), to = ui::Rect::Of(*target).ScreenBox();
        // Pixels become canvas units: 300 pixels at a scale of 1.5 are 200 units. The lower bound
        // avoids a division by zero.
        return Vec3((to.Center() - from.Center()) / std::max(canvas->ScaleFactor(), 1e-3f), 0);
    }
    return GetObject().ToLocal(target->Position());
}

void ResourceIncreaseAnimation::Start() {
    started_ = true;
    Subscribe();
}

void ResourceIncreaseAnimation::OnEnabled() {
    // The first subscription waits for Start; later enablings renew the one that OnDisabled
    // cleared.
    if (started_) Subscribe();
}

void ResourceIncreaseAnimation::Subscribe() {
    subscription_.Clear();
    UserResourcesProvider::OnUserResourceIncreaseEvent()
        .Where([this](const UserResourceIncreaseEvent& event) {
            return event.resourceId == resourceId && (source.empty() || event.source == source);
        })
        .Select([](const UserResourceIncreaseEvent& event) { return event.amount; })
        .Delay(delay)
        .Subscribe(subscription_, [this](int amount) { animation->Play(amount); });
}

}  // namespace velmora::commerce

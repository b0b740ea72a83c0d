/*
 * Turns the first trigger pull of a held gun into one shot at a seat. While the gun is held, the
 * view traces the arc each frame and publishes the seat it meets, and the presenter turns changes
 * of that seat into highlight events. The pull reads the last traced aim, asks for a launch if
 * there was a seat, and sends off the bullet. The arc and the bullet both start from
 * LaunchVelocity, so they must keep sharing it.
 */
#include "multiplayer/sabotage/sabotage_gun.h"

#include "app_services/api/analytics.h"
#include "engine/core/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace velmora::multiplayer {
namespace {

using app_services::EventCategories;

std::string TypeName(SabotageType type) { return std::string(EnumName(type)); }

/// A change from off to on; the first value alone is no pull of the trigger.
Observable<Unit> Pulls(const ReactiveProperty<bool>& values) {
    return values.Pairwise().Where([](const auto& pair) { return !pair.first && pair.second; }).AsUnit();
}

}  // namespace

SabotageGunPresenter::SabotageGunPresenter(ISabotageGun& view, SabotageType sabotageType)
    : view_(view), sabotageType_(sabotageType) {
    view_.HideTrajectory();
    view_.OnGrab().Subscribe(subscriptions_, [this] {
        app_services::TagEvent(EventCategories::Gameplay, SabotageConstants::MetricGrab,
                               {{"sabotage_type", TypeName(sabotageType_)}});
        view_.ShowTrajectory();
    });
    view_.OnRelease().Subscribe(subscriptions_, [this] { view_.HideTrajectory(); });
    view_.OnActivate().Subscribe(subscriptions_, [this] { Fire(); });
    view_.TargetedArea().Subscribe(subscriptions_, [this](int slot) { Highlight(slot); });
}

SabotageGunPresenter::~SabotageGunPresenter() {
    // Cleared first, so that no late change of aim can outline a seat again after the last one is
    // released.
    subscriptions_.Clear();
    if (highlightedArea_ != EmptySlot) SabotagesProvider::OnUnhighlightedArea().OnNext({highlightedArea_});
}

// The old seat is released before the new one is outlined: from seat 1 to seat 2 goes unhighlight
// 1, highlight 2; from seat 2 to none goes unhighlight 2 alone.
void SabotageGunPresenter::Highlight(int slot) {
    if (slot == highlightedArea_) return;
    if (highlightedArea_ != EmptySlot) SabotagesProvider::OnUnhighlightedArea().OnNext({highlightedArea_});
    highlightedArea_ = slot;
    if (slot != EmptySlot) SabotagesProvider::OnHighlightedArea().OnNext({slot});
}

void SabotageGunPresenter::Fire() {
    // Drops grab, release and aim along with the trigger, so a spent gun never shows its line
    // again.
    subscriptions_.Clear();
    view_.HideTrajectory();
    AreaAim aim;
    // Hiding the line stops the tracing but leaves its last result, which is what this reads.
    const bool hits = view_.IsAimingSlot(aim);
    app_services::TagEvent(EventCategories::Gameplay, SabotageConstants::MetricShot,
                           {{"sabotage_type", TypeName(sabotageType_)}, {"slot", hits ? aim.slot : EmptySlot}});
    if (hits) {
        SabotagesProvider::OnUnhighlightedArea().OnNext({aim.slot});
        SabotagesProvider::OnRequestLaunchSabotage().OnNext({sabotageType_, aim.slot, aim.timeToHit});
    }
    view_.LaunchProjectile();
    // Pulls needs a fresh change from off to on, so the pull that has just fired does not also
    // sound depleted.
    view_.OnActivate().Subscribe(subscriptions_, [this] { view_.PlayDepletedSound(); });
}

void SabotageArea::Replicate() {
    // The aim finds an area through the collider that its ray hits; without colliders this one
    // cannot be aimed at.
    for (const auto& collider : GetObject().GetAll<Collider>()) collider->Remove();
}

Observable<Unit> SabotageGun::OnGrab() const { return itemController->Selected().WhereTrue().AsUnit(); }

Observable<Unit> SabotageGun::OnRelease() const {
    return itemController->Selected().Where([](bool held) { return !held; }).AsUnit();
}

Observable<Unit> SabotageGun::OnActivate() const { return Pulls(itemController->Activated()); }

void SabotageGun::Start() {
    // Sized once, before the presenter can start the trace that writes into it. pointCount must be
    // at least 1 and must not grow afterwards.
    points_.resize(std::size_t(pointCount));
    presenter_ = std::make_unique<SabotageGunPresenter>(*this, sabotageType);
    targetedArea_.Subscribe(*this, [this](int slot) {
        const Color color = slot != NoSeat && slot < int(slotColors.size()) ? slotColors[slot] : defaultColor;
        lineRenderer->SetColor(color);
    });
}

void SabotageGun::ShowTrajectory() {
    lineRenderer->GetObject().SetActive(true);
    end->SetActive(true);
    // A second grab without a release would otherwise leave two traces running per frame.
    trajectory_.Clear();
    rx::EveryFrame().Subscribe(trajectory_, [this] { TrajectoryUpdate(); });
}

void SabotageGun::HideTrajectory() {
    trajectory_.Clear();
    lineRenderer->GetObject().SetActive(false);
    end->SetActive(false);
}

void SabotageGun::TrajectoryUpdate() {
    sabotageArea_ = nullptr;
    timeToHit_ = 0;
    Vec3 velocity = LaunchVelocity();
    const Vec3 gravity = Physics::Gravity;
    points_[0] = launchPoint->Position();
    pointsCount_ = 1;
    for (int k = 1; k < pointCount; ++k) {
        const Vec3 from = points_[pointsCount_ - 1];
        // Constant acceleration over one step: at 10 m/s level, 0.1 s and a gravity of 10 m/s²,
        // the first step goes 1 m forward and 0.05 m down.
        const Vec3 to = from + velocity * timeStep + 0.5f * gravity * timeStep * timeStep;
        points_[pointsCount_++] = to;
        const float distance = glm::length(to - from);
        // A step of no length has no direction to divide out.
        if (distance > 0) {
            const auto hit = Physics::Raycast({from, (to - from) / distance}, distance, layerMask);
            if (const auto area = hit ? hit->collider->GetObject().Get<SabotageArea>() : nullptr) {
                sabotageArea_ = area;
                timeToHit_ = timeStep * float(pointsCount_);
                break;
            }
        }
        velocity += gravity * timeStep;
    }
    // Set once the whole arc is known; setting it at the reset above would make the outline
    // flicker.
    targetedArea_.Set(sabotageArea_ ? sabotageArea_->slot : NoSeat);
    // Points past the count are left over from a longer arc of an earlier frame.
    lineRenderer->points.assign(points_.begin(), points_.begin() + std::ptrdiff_t(pointsCount_));
    end->SetPosition(points_[pointsCount_ - 1]);
}

bool SabotageGun::IsAimingSlot(AreaAim& aim) const {
    aim = sabotageArea_ ? AreaAim{sabotageArea_->slot, timeToHit_} : AreaAim{NoSeat, -1};
    return bool(sabotageArea_);
}

void SabotageGun::LaunchProjectile() { Fire(); }

void SabotageGun::PlayDepletedSound() { PlayDepleted(); }

}  // namespace velmora::multiplayer

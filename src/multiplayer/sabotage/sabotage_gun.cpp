#include "multiplayer/sabotage/sabotage_gun.h"

#include "app_services/api/analytics.h"
#include "engine/core/enum_names.h"
#include "engine/device/preferences.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "multiplayer/api/match_provider.h"

namespace velmora::multiplayer {
namespace {

using app_services::EventCategories;

constexpr float ShortestAxis = 0.00001f;

std::string TypeName(SabotageType type) { return std::string(EnumName(type)); }

Observable<Unit> Trues(const ReactiveProperty<bool>& values) {
    return values.Where([](bool value) { return value; }).AsUnit();
}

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
    subscriptions_.Clear();
    if (highlightedArea_ != EmptySlot) SabotagesProvider::OnUnhighlightedArea().OnNext({highlightedArea_});
}

void SabotageGunPresenter::Highlight(int slot) {
    if (slot == highlightedArea_) return;
    if (highlightedArea_ != EmptySlot) SabotagesProvider::OnUnhighlightedArea().OnNext({highlightedArea_});
    highlightedArea_ = slot;
    if (slot != EmptySlot) SabotagesProvider::OnHighlightedArea().OnNext({slot});
}

void SabotageGunPresenter::Fire() {
    subscriptions_.Clear();
    view_.HideTrajectory();
    AreaAim aim;
    const bool hits = view_.IsAimingSlot(aim);
    app_services::TagEvent(EventCategories::Gameplay, SabotageConstants::MetricShot,
                           {{"sabotage_type", TypeName(sabotageType_)}, {"slot", hits ? aim.slot : EmptySlot}});
    if (hits) {
        SabotagesProvider::OnUnhighlightedArea().OnNext({aim.slot});
        SabotagesProvider::OnRequestLaunchSabotage().OnNext({sabotageType_, aim.slot, aim.timeToHit});
    }
    view_.LaunchProjectile();
    view_.OnActivate().Subscribe(subscriptions_, [this] { view_.PlayDepletedSound(); });
}

void SabotageArea::Replicate() {
    for (const auto& collider : GetObject().GetAll<Collider>()) collider->Remove();
}

Observable<Unit> SabotageGun::OnGrab() const { return Trues(itemController->Selected()); }

Observable<Unit> SabotageGun::OnRelease() const {
    return itemController->Selected().Where([](bool held) { return !held; }).AsUnit();
}

Observable<Unit> SabotageGun::OnActivate() const { return Pulls(itemController->Activated()); }

void SabotageGun::Start() {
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
    trajectory_.Clear();
    rx::EveryFrame().Subscribe(trajectory_, [this] { TrajectoryUpdate(); });
}

void SabotageGun::HideTrajectory() {
    trajectory_.Clear();
    lineRenderer->GetObject().SetActive(false);
    end->SetActive(false);
}

Vec3 SabotageLauncher::LaunchVelocity() const {
    const Vec3 forward = launchPoint->Forward();
    return glm::length(forward) < ShortestAxis ? Vec3() : glm::normalize(forward) * launchVelocity;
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
        const Vec3 to = from + velocity * timeStep + 0.5f * gravity * timeStep * timeStep;
        points_[pointsCount_++] = to;
        const float distance = glm::length(to - from);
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
    targetedArea_.Set(sabotageArea_ ? sabotageArea_->slot : NoSeat);
    lineRenderer->points.assign(points_.begin(), points_.begin() + std::ptrdiff_t(pointsCount_));
    end->SetPosition(points_[pointsCount_ - 1]);
}

bool SabotageGun::IsAimingSlot(AreaAim& aim) const {
    aim = sabotageArea_ ? AreaAim{sabotageArea_->slot, timeToHit_} : AreaAim{NoSeat, -1};
    return bool(sabotageArea_);
}

void SabotageLauncher::Fire() const {
    if (shotAudio) shotAudio->Reproduce();
    LaunchBullet(bulletPrefab, *launchPoint, LaunchVelocity(), bulletLifetime);
}

void SabotageLauncher::PlayDepleted() const {
    if (depletedAudio) depletedAudio->Reproduce();
}

void SabotageGun::LaunchProjectile() { Fire(); }

void SabotageGun::PlayDepletedSound() { PlayDepleted(); }

void SabotageGunReplica::Start() {
    Trues(itemController->Activated()).Subscribe(*this, [this] {
        std::exchange(depleted_, true) ? PlayDepleted() : Fire();
    });
}

void LaunchBullet(const ObjectTemplate& bullet, const Object& muzzle, Vec3 velocity, Seconds lifetime) {
    Ref shot = bullet.Instantiate(muzzle.GetPose());
    if (const auto body = shot->Get<RigidBody>()) body->SetVelocity(velocity);
    rx::Timer(lifetime).Subscribe(*shot, [shot] {
        if (shot) shot->Destroy();
    });
}

void Highlightable::Start() {
    MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(*this, [this] {
        const auto object = GetObject().GetInParents<net::NetworkObject>();
        if (!object || !object->IsValid()) return;
        // Looked up at each event: a player who joins late learns the seats after his replicas have come.
        const auto seat = [player = object->StateAuthority()] {
            const auto& slots = MultiplayerMatchProvider::GetMatchStateInformation().Value().playerSlots;
            const auto found = std::ranges::find(slots, player);
            return found == slots.end() ? NoSeat : int(found - slots.begin());
        };
        SabotagesProvider::OnHighlightedArea().Subscribe(*this, [this, seat](const OnHighlightedArea& area) {
            if (area.slot == seat()) Highlight(area.slot);
        });
        SabotagesProvider::OnUnhighlightedArea().Subscribe(*this, [this, seat](const OnUnhighlightedArea& area) {
            if (area.slot == seat()) Unhighlight();
        });
    });
}

void Highlightable::Highlight(int slot) {
    slot_ = slot;
    const Outline& outline = outlines.at(std::size_t(slot));
    for (const auto& renderer : renderers) {
        if (renderer) renderer->outline = outline;
    }
}

void Highlightable::Unhighlight() {
    const Outline& outline = outlines.at(std::size_t(slot_));
    for (const auto& renderer : renderers) {
        if (renderer && renderer->outline == outline) renderer->outline.reset();
    }
}

void SabotageTutorialView::Start() {
    initialScale_ = target->LocalScale();
    MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(
        *this,
        [this] {
            Trues(itemController->Selected()).Subscribe(presenter_, [this] {
                if (Preferences::HasKey(SabotageConstants::TutorialKey)) return;
                Show();
                timer_.Clear();
                rx::Timer(showTimeout).Subscribe(timer_, [this] { Complete(); });
            });
            itemController->Selected().Where([](bool held) { return !held; }).Subscribe(presenter_, [this] {
                Hide();
                timer_.Clear();
            });
            Trues(itemController->Activated()).Subscribe(presenter_, [this] { Complete(); });
            Hide();
        },
        [this] { Hide(); });
}

void SabotageTutorialView::Complete() {
    timer_.Clear();
    Hide();
    Preferences::SetInt(SabotageConstants::TutorialKey, 1);
}

void SabotageTutorialView::Show() {
    shown_ = true;
    target->SetActive(true);
    target->SetLocalScale(Vec3(0));
    progress_ = 0;
    growing_ = true;
}

void SabotageTutorialView::Hide() {
    if (!shown_) {
        target->SetActive(false);
        return;
    }
    target->SetLocalScale(Vec3(0));
    progress_ = 0;
    growing_ = false;
}

void SabotageTutorialView::Update() {
    if (!progress_) return;
    *progress_ = std::min(1.0f, *progress_ + Time::DeltaSeconds() / Seconds(tweenDuration).count());
    const float t = *progress_;
    // A circular ease: in as it grows, out as it goes.
    const float eased = growing_ ? 1 - std::sqrt(1 - t * t) : std::sqrt(1 - (t - 1) * (t - 1));
    target->SetLocalScale(initialScale_ * eased);
    if (t < 1) return;
    progress_.reset();
    if (!growing_) target->SetActive(false);
}

}  // namespace velmora::multiplayer

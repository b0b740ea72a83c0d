#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "foundation/audio/localized_audio.h"
#include "items/api/item_controller.h"
#include "multiplayer/api/replicas.h"
#include "multiplayer/sabotage/sabotage.h"

// The gun that shoots a sabotage at another seat: its aim, its one shot, the seats it can hit and the outline of the
// player aimed at.
namespace velmora::multiplayer {

struct AreaAim {
    int slot = NoSeat;
    float timeToHit = -1;
};

class ISabotageGun {
public:
    virtual ~ISabotageGun() = default;

    virtual Observable<Unit> OnGrab() const = 0;
    virtual Observable<Unit> OnRelease() const = 0;
    virtual Observable<Unit> OnActivate() const = 0;
    /// NoSeat when none.
    virtual ReactiveProperty<int> TargetedArea() const = 0;
    virtual void ShowTrajectory() = 0;
    virtual void HideTrajectory() = 0;
    virtual bool IsAimingSlot(AreaAim& aim) const = 0;
    virtual void LaunchProjectile() = 0;
    virtual void PlayDepletedSound() = 0;
};

/// A gun fires once; every later pull is only heard. Aiming at a seat outlines its player and colours the line.
class SabotageGunPresenter {
public:
    static constexpr int EmptySlot = NoSeat;

    SabotageGunPresenter(ISabotageGun& view, SabotageType sabotageType);
    ~SabotageGunPresenter();

    bool HasHighlightedArea() const { return highlightedArea_ != EmptySlot; }

private:
    void Highlight(int slot);
    void Fire();

    ISabotageGun& view_;
    SabotageType sabotageType_;
    CompositeDisposable subscriptions_;
    int highlightedArea_ = EmptySlot;
};

/// The seat area that the aim line hits. A player cannot aim at his own.
class SabotageArea final : public SlottedMultiplayerView {
public:
    void Replicate() override;
};

/// How a sabotage gun fires, the same for its holder and for the other players' copy of it.
struct SabotageLauncher {
    ObjectTemplate bulletPrefab;
    /// Its +Z is the way it shoots.
    Ref<Object> launchPoint;
    /// Metres per second.
    float launchVelocity = 10;
    Seconds bulletLifetime = 2s;
    Ref<foundation::ILocalizedAudio> shotAudio;
    Ref<foundation::ILocalizedAudio> depletedAudio;

    Vec3 LaunchVelocity() const;
    void Fire() const;
    void PlayDepleted() const;
};

class SabotageGun final : public Component, public ISabotageGun, public SabotageLauncher {
public:
    SabotageType sabotageType = SabotageType::Blind;
    Ref<items::AbstractItemController> itemController;
    int pointCount = 20;
    float timeStep = 0.1f;
    LayerMask layerMask = AllLayers;
    Ref<LineRenderer> lineRenderer;
    Ref<Object> end;
    Color defaultColor;
    /// By seat.
    std::vector<Color> slotColors;

    Observable<Unit> OnGrab() const override;
    Observable<Unit> OnRelease() const override;
    Observable<Unit> OnActivate() const override;
    ReactiveProperty<int> TargetedArea() const override { return targetedArea_; }
    void ShowTrajectory() override;
    void HideTrajectory() override;
    bool IsAimingSlot(AreaAim& aim) const override;
    void LaunchProjectile() override;
    void PlayDepletedSound() override;

private:
    void Start() override;
    void OnDestroyed() override { presenter_.reset(); }
    void TrajectoryUpdate();

    std::vector<Vec3> points_;
    std::size_t pointsCount_ = 0;
    Ref<SabotageArea> sabotageArea_;
    float timeToHit_ = 0;
    CompositeDisposable trajectory_;
    ReactiveProperty<int> targetedArea_{NoSeat};
    std::unique_ptr<SabotageGunPresenter> presenter_;
};

/// The gun as the other players see it: it fires when its holder does.
class SabotageGunReplica final : public Component, public SabotageLauncher {
public:
    /// The copy's networked controller.
    Ref<items::IItemController> itemController;

private:
    void Start() override;

    bool depleted_ = false;
};

/// Fires a visual projectile from the muzzle; only the request decides where a sabotage lands.
void LaunchBullet(const ObjectTemplate& bullet, const Object& muzzle, Vec3 velocity, Seconds lifetime);

/// A player's replica, outlined in the aiming player's colour for the seat he aims at.
class Highlightable final : public Component {
public:
    std::vector<Ref<Renderer>> renderers;
    /// By seat.
    std::vector<Outline> outlines;

    void Highlight(int slot);
    void Unhighlight();

private:
    void Start() override;

    int slot_ = 0;
};

/// The hint that pops up on the gun the first times it is held.
class SabotageTutorialView final : public Component {
public:
    Ref<items::AbstractItemController> itemController;
    Ref<Object> target;
    Seconds tweenDuration = 500ms;
    Seconds showTimeout = 5s;

    void Show();
    void Hide();

private:
    void Start() override;
    void Update() override;
    void Complete();

    bool shown_ = false;
    Vec3 initialScale_{1};
    /// The tween under way: how far it is, and whether it grows the panel.
    std::optional<float> progress_;
    bool growing_ = false;
    CompositeDisposable presenter_;
    CompositeDisposable timer_;
};

}  // namespace velmora::multiplayer

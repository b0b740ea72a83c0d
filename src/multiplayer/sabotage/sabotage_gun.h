#pragma once

#include "engine/render/line_renderer.h"
#include "items/api/item_controller.h"
#include "multiplayer/api/replicas.h"
#include "multiplayer/sabotage/sabotage.h"
#include "multiplayer/sabotage/sabotage_launcher.h"

// The gun that shoots a sabotage at another seat: its aim, its one shot and the seats it can hit.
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

}  // namespace velmora::multiplayer

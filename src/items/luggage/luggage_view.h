#pragma once

#include "engine/render/renderer.h"
#include "foundation/audio/localized_audio.h"
#include "foundation/tween/rx_tween.h"
#include "items/api/passenger_item.h"
#include "items/luggage/luggage_presenters.h"
#include "items/replica/luggage_replica.h"

namespace velmora::items {

/// What a belt tells each of its suitcases.
struct LuggageRoute {
    Ref<Object> insideScanner;
    Ref<Object> outsideScanner;
    Ref<Object> towardsPlane;
    RespawnPositions itemRespawnPositions;
    Ref<foundation::LocalizedAudioResource> beltAudioResource;
};

/// A suitcase: it rides into the tunnel, comes out when it is scanned, opens on the table and leaves for the plane.
class LuggageView final : public Component, public ILuggageView {
public:
    /// Which model it is, for other players to show the same.
    int luggageId = 0;
    /// Otherwise it can be lifted once it is on the table, and waits for its button: that is for a headset.
    bool opensOnArrival = true;
    Ref<GrabInteractable> grabInteractable;
    Ref<Interactable> button;
    Ref<Respawnable> respawnable;
    Ref<RigidBody> rigidBody;
    Ref<Object> coverTransform;
    /// Local poses of the cover.
    Pose openPose;
    Pose closePose;
    Ref<foundation::LocalizedAudioResource> luggageOpenAudioResource;
    /// Heard as an open one shuts on its way to the plane, when set.
    Ref<foundation::LocalizedAudioResource> luggageCloseAudioResource;
    /// The middle of the grid's first cell.
    Ref<Object> itemsInitialSpot;
    std::vector<Ref<Renderer>> luggageRenderers;
    /// Shows it to the other players of a match. May be empty.
    Ref<LuggageReplicaSpawner> replicaSpawner;

    void Init(LuggageRoute route, const waves::PassengerData& passenger, Color color);
    /// Its items vanish wherever they are, and it leaves. Only the first call counts.
    void FinishRevision();

    Observable<Unit> OnReachScanner() const override { return onReachInsideScanner_; }
    void TranslateOutsideScan() override;
    Observable<Unit> OnLuggageOpen() const override { return onLuggageOpen_; }
    void Open() override;
    void SpawnLuggageItemsWith(const std::vector<LuggageItem>& items) override;

    bool IsOpen() const { return isOpen_; }
    /// Those that still exist.
    std::vector<Ref<BasePassengerItem>> Items() const;

    /// The colour it was given.
    Color LuggageColor() const { return luggageColor_; }
    void SetLuggageColor(Color color);
    void SetLuggageColorSmoothness(float smoothness);

private:
    Task<> TravelIn();
    Task<> TravelOut();
    Task<> OpenCover();
    Task<> Leave();
    Observable<Vec3> Travel(const Object& target, Seconds time, foundation::Easing ease);
    Observable<float> SwingCover(float from, float to);
    void SetItemsInPlay(bool inPlay);

    LuggageRoute route_;
    Color luggageColor_;
    std::vector<Ref<BasePassengerItem>> passengerItems_;
    /// Keeps the items' templates loaded.
    std::vector<ItemPtr> assets_;
    Subject<> onLuggageOpen_;
    Subject<> onReachInsideScanner_;
    /// All that happens before it leaves.
    CompositeDisposable revision_;
    bool isOpen_ = false;
    bool hasVisibleBomb_ = false;
};

/// Chars a suitcase for as long as it is enabled.
class LuggageBurnt final : public Component {
public:
    Ref<LuggageView> luggageView;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// 0 is as it was, and 1 is burnt.
    void Fade(const Observable<float>& burn);

    CompositeDisposable fading_;
};

}  // namespace velmora::items

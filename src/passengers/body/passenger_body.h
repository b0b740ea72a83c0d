#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/puppet.h"
#include "foundation/audio/localized_audio.h"
#include "items/api/poofable.h"
#include "passengers/body/character_parts.h"
#include "passengers/voice/voice_view.h"

namespace velmora::items {
class HiddenPassengerItemScannerArea;
}

namespace velmora::passengers {

class MuscleHitDetector;

/// Shrinks a head, and gives it back its size.
class HeadResizer final : public Component {
public:
    Ref<Object> headTransform;
    // Both optional.
    Ref<foundation::LocalizedAudioResource> reduceHeadAudioResource;
    Ref<foundation::LocalizedAudioResource> recoverHeadSizeAudioResource;

    void ReduceHeadSize();
    void RestoreHeadSize();
    /// True at each shrinking and false at each restoring, for other players' copies to follow.
    Observable<bool> OnResize() const { return onResize_; }

private:
    void Resize(float scale, Seconds duration, const Ref<foundation::LocalizedAudioResource>& sound);

    CompositeDisposable resizing_;
    Subject<bool> onResize_;
};

struct AssemblyOptions {
    /// Otherwise the work is spread out, half a second to a part.
    bool instantSpawn = false;
    bool withHipToBelow = true;
    bool withNetworking = true;
};

/// A passenger's body: it is dressed part by part, speaks, falls over when it is hit and gets up again.
class PassengerViewGeneration final : public Component {
public:
    /// No wave gives anybody more things to hide than this.
    static constexpr std::size_t MinPockets = 5;

    CharacterParts parts;
    std::vector<Ref<items::HiddenPassengerItemScannerArea>> passengerItemsScanArea;
    Ref<Object> wearableTransformContainer;
    Ref<Object> carryItemTransform;
    Ref<Animator> animator;

    Ref<HeadResizer> head;
    Vec3 maleHeadAttachmentPosition;
    Vec3 femaleHeadAttachmentPosition;

    Ref<PassengerVoiceView> passengerVoiceView;
    /// Whose voice he has. Only a fixed character keeps his template's.
    std::string characterId;

    Ref<Puppet> puppet;
    /// The muscle by which a fallen body is pulled back to where it stood.
    Ref<RigidBody> dragRecoverPart;
    /// From further than this many metres he comes back in a puff instead.
    float poofableDistance = 2;
    Ref<items::BasePoofable> poofable;
    /// The least that knocks him down, in kilograms and in metres a second.
    float hitMassThreshold = 0.5f;
    float hitVelocityThreshold = 2;

    /// Assembles the body, and emits when it is complete.
    Observable<Unit> Init(waves::PassengerPtr data, std::vector<Ref<Object>> itemsRespawnPositions,
                          AssemblyOptions options = {});
    const waves::PassengerPtr& PassengerData() const { return passengerData_; }
    void SetFullColor(Color color) { parts.SetColor(color); }

    /// False when he is down already, or cannot fall.
    bool TryFall();
    void EnableMusclesAs(bool value);
    void TurnOnPuppet() { puppet->SetMode(PuppetMode::Active); }
    /// For good.
    void TurnOffPuppet();
    void Resurrect() { puppet->Resurrect(); }
    Observable<Unit> OnPassengerFall() const { return onPassengerFall_; }
    Observable<Unit> OnWakeUp() const { return onPassengerWakeUp_; }

    void InitializeVoice(const Observable<BombAudioRequest>& bombRequests);
    void InitializeVoiceInFront() { passengerVoiceView->InitInFront(); }
    void FinishVoice() { passengerVoiceView->Finish(); }

    // What shows him to the other players of a match follows these.
    /// His data and his voice are set, and the dressing is about to begin.
    Observable<Unit> OnReplicaWanted() const { return onReplicaWanted_; }
    /// He is disposed or destroyed.
    Observable<Unit> OnReplicaDisposed() const { return onReplicaDisposed_; }
    void DisposeReplica() { onReplicaDisposed_.OnNext(); }
    /// The network object of his replica, for what he wears to hang from; 0 while he has none.
    std::uint32_t replicaOwnerId = 0;

private:
    void OnDestroyed() override { DisposeReplica(); }

    Task<> Assemble(std::vector<Ref<Object>> itemsRespawnPositions, AssemblyOptions options);
    Task<> Dress(AssemblyOptions options);
    void AddHitDetectors();
    Task<> FallAndRecover(Pose standing);
    Task<> DragBack(Pose standing);
    Task<> PoofBack(Vec3 standing);

    waves::PassengerPtr passengerData_;
    std::vector<Ref<MuscleHitDetector>> muscles_;
    /// By muscle.
    std::vector<Pose> initialLocalPoses_;
    CompositeDisposable revival_;
    Subject<> onPassengerFall_;
    Subject<> onPassengerWakeUp_;
    Subject<> onReplicaWanted_;
    Subject<> onReplicaDisposed_;
};

}  // namespace velmora::passengers

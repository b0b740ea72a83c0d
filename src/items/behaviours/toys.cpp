/*
 * Moves the thrown toys, and drives the maraca's requests and the garland's blinking. ThrownToy
 * turns a grab into OnCaught and a release into a delayed OnReleased, so overrides of Start and
 * FixedUpdate must call the base versions. A boomerang thrown fast enough goes through Launch, Fly
 * and Land: its body is kinematic while a curve sets its pose, and EndFlight returns it to physics
 * on landing or on a catch. A frisbee stays under physics with an added force.
 */
#include "items/behaviours/toys.h"

#include "foundation/tween/rx_tween.h"
#include "items/api/item_events.h"
#include "items/behaviours/requests.h"

namespace velmora::items {
namespace {

/// The share of a boomerang's flight in which nothing stops it: it is still among the thrower's things.
constexpr float LaunchShare = 0.15f;
constexpr auto FrisbeeWhirTime = 500ms;
/// In metres a second.
constexpr float FrisbeeRestSpeed = 0.1f;

constexpr Color Lit{1, 1, 1, 1};
constexpr Color Dark{0, 0, 0, 1};

}  // namespace

void ThrownToy::Start() {
    grabInteractable->OnSelectEntered().Subscribe(*this, [this] {
        // Cancels a countdown still running, so a toy caught again at once is not reported as
        // released.
        stepsUntilReleased_ = 0;
        OnCaught();
    });
    // FixedUpdate comes before each step, so the second one follows the first step.
    grabInteractable->OnLastSelectExited().Subscribe(*this, [this] { stepsUntilReleased_ = 2; });
}

void ThrownToy::FixedUpdate() {
    if (stepsUntilReleased_ > 0 && --stepsUntilReleased_ == 0) OnReleased();
}

void ThrownToy::SetSounding(bool isSounding) {
    for (const auto& sound : {throwAudioResource, flyAudioResource}) isSounding ? sound->Reproduce() : sound->Stop();
}

void ThrownToy::SetTrailsShown(bool isShown) {
    for (const auto& trail : trails) trail->SetActive(isShown);
}

void Boomerang::Start() {
    ThrownToy::Start();
    Contacts::Of(*this).collisionBegan.Subscribe(*this, [this] {
        if (checkCollider_) Land();
    });
}

void Boomerang::FixedUpdate() {
    // Ahead of the release countdown, so that a flight starts a whole step after the release step that let it.
    if (std::exchange(isAboutToFly_, false)) Launch();
    ThrownToy::FixedUpdate();
}

void Boomerang::OnCaught() {
    isAboutToFly_ = false;
    if (IsFlying()) EndFlight();
}

void Boomerang::OnReleased() {
    if (rigidBody->Speed() < minVelocityForMovement) return;
    RequestState(PassengerStateNames::Boomerang);
    isAboutToFly_ = true;
}

void Boomerang::Launch() {
    // The throw as it is now, a step after it was found fast enough.
    startSpeed_ = rigidBody->Speed();
    start_ = {GetObject().Position(), LookRotation(rigidBody->Velocity())};
    rigidBody->SetKinematic(true).useGravity = false;
    SetSounding(true);
    SetTrailsShown(true);
    flight_ = foundation::RxTween::Progress(curveDuration)
                  .Subscribe(*this, [this](float progress) { Fly(progress); }, {}, [this] { Land(); });
}

void Boomerang::Fly(float progress) {
    checkCollider_ = progress > LaunchShare;
    if (!GetObject().IsActive() || !rigidBody->IsKinematic()) return;
    // With distanceMultiplier 0.5 and a throw at 6 m/s, a curve value of 1 puts it 3 m from the
    // start, and a value of 0 puts it back there.
    const float distance = distanceMultiplier * startSpeed_ * distanceCurve(progress);
    GetObject().SetPose({start_.position + start_.rotation * axis::Forward * distance,
                         start_.rotation * AngleAxis(rotationMultiplier * progress * startSpeed_, axis::Up)});
}

void Boomerang::Land() {
    EndFlight();
    // Set after EndFlight, when the body is no longer kinematic and can take a velocity. It leaves
    // against the direction of the throw, at the speed of the throw.
    rigidBody->SetVelocity(start_.rotation * axis::Forward * -startSpeed_);
}

void Boomerang::EndFlight() {
    // Ended first, so that no further progress moves a body that physics has taken over.
    flight_.Dispose();
    checkCollider_ = false;
    rigidBody->SetKinematic(false).useGravity = true;
    SetSounding(false);
    SetTrailsShown(false);
}

void Frisbee::FixedUpdate() {
    ThrownToy::FixedUpdate();
    const Vec3 velocity = rigidBody->Velocity();
    // Positive when it moves against its own up axis, which pushes it on along its path; negative
    // when it moves with that axis, which brakes it. Edge-on flight gives 0.
    const float attack = -glm::dot(Normalized(velocity), GetObject().Up());
    if (attack != 0) rigidBody->AddForce(velocity * (attack * Time::FixedStep.count() * forceMultiplier));
    if (rigidBody->Speed() < FrisbeeRestSpeed) SetTrailsShown(false);
}

void Frisbee::OnCaught() {
    // Otherwise the timer of this throw could silence the next one.
    whirring_.Clear();
    SetSounding(false);
}

void Frisbee::OnReleased() {
    RequestVoice("lets_play", true);
    SetSounding(true);
    SetTrailsShown(true);
    rx::Timer(FrisbeeWhirTime).Subscribe(whirring_, [this] { flyAudioResource->Stop(); });
}

void Maraka::Update() {
    // Listen runs even when nobody holds it, which keeps the remembered velocities current. Motion
    // and spin reversing in one frame make two requests.
    for (int rattles = rattle.Listen(); rattles > 0 && rattle.rigidBody->IsHeld(); --rattles) {
        RequestState(PassengerStateNames::Maraka);
    }
}

void Garland::OnCreated() {
    const auto blinking = [this](bool isHeld) {
        if (!isHeld) return rx::Return(false);
        return rx::Interval(blinkingTimeInSeconds).Select([](int tick) { return tick % 2 == 1; });
    };
    // Each change of the held state replaces the running stream, so a release stops the blinking
    // and darkens it at once.
    controller->Selected().SelectSwitch(blinking).Subscribe(
        *this, [this](bool isOn) { renderer->OwnMaterial()->emission = isOn ? Lit : Dark; });
}

}  // namespace velmora::items

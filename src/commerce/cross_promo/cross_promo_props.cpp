/*
 * Runs the promotional props: a shared base that handles popups, store clicks, colliders and
 * textures, a glove that punches, and a bat that strikes passengers. Each prop's Start passes the
 * prop to a presenter through StartPresenter, and the presenter sees it only as an
 * ICrossPromoItem. In the bat, a timer samples the weapon's base and notes where and when a swing
 * began; trigger contacts then use those notes to pick a hit sound. Two small components keep the
 * glove's fist within reach and scale its spring to fit.
 */
#include "commerce/cross_promo/cross_promo_props.h"

#include <cmath>

#include "app_services/api/event_names.h"
#include "engine/physics/contacts.h"
#include "foundation/layers.h"
#include "passengers/body/passenger_body.h"

namespace velmora::commerce {
namespace {

constexpr Seconds InteractionPause = 100ms;
// Both the least time between two accepted trigger pulls and how long a punch waits for its first
// blow.
constexpr Seconds TriggerWindow = 500ms;

// An object that is not set is skipped, so a prop may lack either popup.
void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Splits 0 to topSpeed into count equal bands. With 4 sounds and a top speed of 3, a speed of 2
// gives 2 / 3 * 4 = 2.67, so index 2. Count must be at least 1 for the result to be a valid index.
int HitSoundIndex(float speed, int count, float topSpeed) {
    if (std::isnan(speed) || speed < 0) return 0;
    if (speed > topSpeed) return count - 1;
    // At exactly topSpeed the division yields count itself, one past the end, which the min brings
    // back to the last sound.
    return std::min(count - 1, int(std::floor(speed / topSpeed * float(count))));
}

Observable<Unit> CrossPromoProp::OnGrabActivated() const {
    // Pulls at 0, 300 and 600 ms let the first and the third through. The real clock keeps the
    // window the same when game time slows or stops.
    return grabInteractable->OnActivated().AsUnit().ThrottleFirst(TriggerWindow, Clock::Real);
}

Observable<Unit> CrossPromoProp::OnButtonClicked() const {
    std::vector<Observable<Unit>> clicks;
    for (const auto& button : buttons) clicks.push_back(button->OnClick());
    // The stream ends after the first click on any of the buttons, so hearing another click takes
    // a new subscription.
    return rx::Merge(clicks).Take(1);
}

void CrossPromoProp::ShowPromo() {
    SetActive(reviewingPopup, false);
    SetActive(crossPromoPopup, true);
}

void CrossPromoProp::ShowUnlockingPopup() {
    SetActive(crossPromoPopup, false);
    SetActive(reviewingPopup, true);
}

void CrossPromoProp::HidePopups() {
    SetActive(crossPromoPopup, false);
    SetActive(reviewingPopup, false);
}

void CrossPromoProp::DisableInteractions() {
    for (const auto& collider : colliders) collider->SetEnabled(false);
}

void CrossPromoProp::EnableInteractions() {
    for (const auto& collider : colliders) collider->SetEnabled(true);
}

void CrossPromoProp::SetLockedTexture() { LookRenderer().OwnMaterial()->texture = lockedTexture; }

void CrossPromoProp::SetUnlockedTexture() { LookRenderer().OwnMaterial()->texture = unlockedTexture; }

Observable<Unit> CrossPromoProp::DisableInteractionsTemporarily() {
    // Deferred, so the colliders go off when someone subscribes, not when this is called. Both
    // calls are virtual, so a prop's own overrides run as well.
    return rx::Defer([this] {
        DisableInteractions();
        return rx::Timer(InteractionPause).Do([this] { EnableInteractions(); });
    });
}

void CrossPromoProp::StartPresenter(CrossPromoItemPresenter::Campaign campaign) {
    // Hidden before the presenter exists, so that a popup it opens while being built is not closed
    // again.
    HidePopups();
    presenter_ = std::make_unique<CrossPromoItemPresenter>(*this, std::move(campaign));
}

void CrossPromoProp::OnDestroyed() {
    // The presenter holds a reference to this prop, so its subscriptions must end with the prop.
    // There is none if Start never ran.
    if (presenter_) presenter_->Dispose();
}

void TuskarooGauntlet::Start() {
    // The fields are filled by position. The grab event comes before the popup event, and as both
    // are strings, swapping them would still compile.
    StartPresenter({CrossPromoCampaignIds::Tuskaroo, app_services::GameplayEvents::GrabTuskarooGauntlet,
                    app_services::GameplayEvents::OpenTuskarooGauntletPopup, CrossPromoPDPGameId::Tuskaroo,
                    CrossPromoConstants::TuskarooGauntletUnlockTime});
}

void TuskarooGauntlet::Activate() {
    // The direction is the base's, not the fist's, so a fist that has turned on its spring still
    // flies where the glove points.
    gauntlet->AddImpulse(baseTransform->Forward() * punchForce);
    if (punchAudio) punchAudio->ReproduceOneShot();
    // One punch hits once: the first blow switches the glove off for a moment.
    std::vector<Observable<Contact>> blows;
    for (const auto& collider : colliders) blows.push_back(Contacts::Of(*collider).collisionBegan);
    rx::Merge(blows).Take(1).TakeUntil(rx::Timer(TriggerWindow)).Subscribe(*this, [this] {
        // Without this Subscribe nothing would be switched off, since the pause is deferred.
        DisableInteractionsTemporarily().Subscribe(*this);
    });
}

void MirrowackBat::OnEnabled() {
    // Held in whileEnabled_, which OnDisabled clears, so enabling the bat again does not double
    // these handlers.
    grabInteractable->OnSelectEntered().Subscribe(whileEnabled_, [this] { StartSwingCheck(); });
    grabInteractable->OnSelectExited().Subscribe(whileEnabled_, [this] { StopSwingCheck(); });
    // The locked look has put its own glow on the material; the unlocked one, read before, is kept.
    if (looksLocked_) return;
    if (const auto emission = meshRenderer->SharedMaterial()->GetColor("_EmissionColor")) unlockedEmission_ = *emission;
}

void MirrowackBat::Start() {
    StartSwingCheck();
    // The body's other colliders are told of its contacts too.
    auto& contacts = Contacts::Of(*hitCollider);
    // Staying counts as well as entering, so a passenger who remains in the trigger is struck
    // again once the cooldown is over.
    rx::Merge<Contact>({contacts.triggerEntered, contacts.triggerStayed})
        .Where([this](const Contact& contact) { return contact.own == hitCollider; })
        .Subscribe(*this, [this](const Contact& contact) { OnContact(contact); });
    StartPresenter({CrossPromoCampaignIds::Mirrowack, app_services::GameplayEvents::GrabMirrowackBat,
                    app_services::GameplayEvents::OpenMirrowackBatPopup, CrossPromoPDPGameId::Mirrowack,
                    CrossPromoConstants::MirrowackUnlockTime});
}

void MirrowackBat::OnDestroyed() {
    trail_.Dispose();
    // This override replaces the base's, which must still run to dispose of the presenter.
    CrossPromoProp::OnDestroyed();
}

void MirrowackBat::SetLockedTexture() {
    CrossPromoProp::SetLockedTexture();
    meshRenderer->OwnMaterial()->SetColor("_EmissionColor", lockedEmission);
    looksLocked_ = true;
}

void MirrowackBat::SetUnlockedTexture() {
    CrossPromoProp::SetUnlockedTexture();
    meshRenderer->OwnMaterial()->SetColor("_EmissionColor", unlockedEmission_);
    looksLocked_ = false;
}

void MirrowackBat::DisableInteractions() {
    CrossPromoProp::DisableInteractions();
    // CheckSwing reads this flag, so no swing is detected or heard while the colliders are off.
    interactionsEnabled_ = false;
}

void MirrowackBat::EnableInteractions() {
    CrossPromoProp::EnableInteractions();
    interactionsEnabled_ = true;
}

void MirrowackBat::StartSwingCheck() {
    // Start and every grab come through here; clearing first keeps a single timer running.
    swingCheck_.Clear();
    rx::Interval(swingCheckInterval).Subscribe(swingCheck_, [this] { CheckSwing(); });
}

void MirrowackBat::StopSwingCheck() {
    swingCheck_.Clear();
    swinging_ = false;
    // Forgetting the last position keeps the way the bat travels between two grabs from counting
    // as a swing. The first sample after a grab only sets a new reference.
    lastBase_.reset();
}

void MirrowackBat::CheckSwing() {
    if (!grabInteractable->IsSelected() || !interactionsEnabled_) return;
    const Vec3 base = weaponBase->Position();
    if (lastBase_) {
        const bool wasSwinging = swinging_;
        // The threshold is a distance per sample: 0.05 every 100 ms means that the base must move
        // faster than about 0.5 units a second.
        swinging_ = glm::distance(base, *lastBase_) > swingDistanceThreshold;
        // Each slow sample moves the start forward, so once a swing begins the start stays at the
        // last slow sample, and Strike measures from there.
        if (!swinging_) {
            swingStart_ = base;
            swingStartTime_ = Time::Now();
        } else if (!wasSwinging && swingAudio) {
            swingAudio->ReproduceOneShot();
        }
    }
    lastBase_ = base;
}

void MirrowackBat::OnContact(const Contact& contact) {
    if (!contact.other || contact.other->GetObject().HasTag(foundation::tags::RespawnableSafeArea)) return;
    // The collider touched may be a part of the body, so the passenger is looked up among its
    // parents. The cooldown is kept per passenger, and several parts touched at once make one
    // strike.
    const auto passenger = contact.other->GetObject().GetInParents<passengers::PassengerViewGeneration>();
    if (passenger && std::ranges::find(cooldown_, &passenger->GetObject()) == cooldown_.end())
        Strike(passenger->GetObject());
}

void MirrowackBat::Strike(Object& passenger) {
    // Checked before any effect starts, because HitSoundIndex has no valid index to give for an
    // empty list.
    if (hitAudios.empty()) throw Exception("No audio clips available.");
    // Game time, which moves the bat: real time runs on through a pause and a hitch.
    const float seconds = float((Time::Now() - swingStartTime_).count());
    // The average speed since the swing began. A strike at the very moment and place of the start
    // divides 0 by 0, and HitSoundIndex answers that with the softest sound.
    const float speed = glm::distance(swingStart_, weaponBase->Position()) / seconds;
    hitAudios[HitSoundIndex(speed, int(hitAudios.size()))]->ReproduceOneShot();
    StartTrail();
    if (hitVFX) hitVFX->Play();
    if (hapticGrabbable && grabInteractable->IsSelected()) hapticGrabbable->SendHapticImpulse(StrikeJolt);
    Log::Info("Impacting with {}", passenger.Name());

    // The pointer serves only as an identity to compare and is not followed when the timer fires.
    const Object* struck = &passenger;
    cooldown_.push_back(struck);
    rx::Timer(attackCooldown).Subscribe(*this, [this, struck] { std::erase(cooldown_, struck); });
}

void MirrowackBat::StartTrail() {
    if (!ghostingVFX) return;
    // A strike during a trail draws it out: the newer end replaces the older one.
    trail_.Clear();
    ghostingVFX->emissionEnabled = true;
    rx::Timer(ghostingDuration).Subscribe(trail_, [this] {
        // Tested again because the particle system may have gone during the wait.
        if (ghostingVFX) ghostingVFX->emissionEnabled = false;
    });
}

void GloveJointController::Update() {
    if (glm::distance(anchor->Position(), glove->GetObject().Position()) <= maxDistance) return;
    glove->GetObject().SetPosition(anchor->Position());
    // Both velocities are cleared, or the fist would fly off again from the anchor with the speed
    // it had.
    glove->SetVelocity(Vec3(0));
    glove->SetAngularVelocity(Vec3(0));
}

void GloveSpringView::Start() {
    // LateUpdate divides by this length, so the glove must not start at the spring's own position.
    restLength_ = glm::length(glove->LocalPosition() - GetObject().LocalPosition());
    restScale_ = GetObject().LocalScale();
}

// Runs after the frame's Update calls, so it sees the fist where GloveJointController may have put
// it back. Only z stretches: a rest length of 0.2 and a distance of 0.5 make the spring 2.5 times
// as long.
void GloveSpringView::LateUpdate() {
    const float length = glm::length(glove->LocalPosition() - GetObject().LocalPosition());
    GetObject().SetLocalScale({restScale_.x, restScale_.y, restScale_.z * length / restLength_});
}

}  // namespace velmora::commerce

/*
 * Makes the people and effects around a bomb react to it, lets the player reach for a bomb still
 * in its carrier's hand, and runs the game-over scene. FollowBombs is the common path: each view
 * passes its scare, relax and burn callbacks, and the bomb and wave events choose among them.
 * Subscriptions and timers are tied to the component that starts them.
 */
#include "round/bomb/bomb_reactions.h"

#include "engine/animation/animator.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/physics/contacts.h"
#include "passengers/body/passenger_view.h"
#include "round/api/bomb.h"
#include "round/screens/screen_view.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

constexpr auto LoadingCurtainTime = 2s;

}  // namespace

// The scare and relax callbacks are required, as they are called unchecked; burn may be left
// empty.
void FollowBombs(Owner& owner, BombReaction reaction) {
    // Four subscriptions outlive this call and share one reaction, so it is kept on the heap.
    const auto react = std::make_shared<BombReaction>(std::move(reaction));
    SentrovaEventsProvider::OnBombStartedEvent().Subscribe(owner, [react] { react->scare(); });
    SentrovaEventsProvider::OnBombDefusedEvent().Subscribe(owner, [react] { react->relax(); });
    SentrovaEventsProvider::OnBombExplodedEvent().Subscribe(owner, [react] {
        // In training an explosion harms nobody, so the views calm down instead of burning.
        if (waves::WavesProvider::IsBombTraining()) return react->relax();
        if (react->burn) react->burn();
    });
    // A wave that ends because nobody is left waiting leaves the bomb as it is.
    waves::WavesProvider::OnFinishWaveEvent()
        .Where([](const waves::OnFinishWaveEvent& finish) { return finish.waveTimeLeft.TimeExpired(); })
        .Subscribe(owner, [react] { react->relax(); });
}

void BombActiveFeedbacksView::Start() {
    // With no burn callback, an explosion outside training leaves the feedback running until a
    // later event relaxes it.
    FollowBombs(*this, {[this] { StartFeedback(); }, [this] { StopFeedback(); }, {}});
}

void CivilianView::BecomeScared() { animator->SetTrigger("scared"); }
void CivilianView::Relax() { animator->SetTrigger(returnTrigger); }
void CivilianView::BurnInHell() { animator->SetTrigger("burning"); }

void CivilianView::Start() {
    FollowBombs(*this, {[this] { BecomeScared(); }, [this] { Relax(); }, [this] { BurnInHell(); }});
}

void WeaponDrawerView::DrawWeapon() {
    animator->SetTrigger("draw");
    foundation::Play(drawAudio);
}
void WeaponDrawerView::HolsterWeapon() { animator->SetTrigger(returnTrigger); }
void WeaponDrawerView::BurnInHell() { animator->SetTrigger("burning"); }

void WeaponDrawerView::Start() {
    FollowBombs(*this, {[this] { DrawWeapon(); }, [this] { HolsterWeapon(); }, [this] { BurnInHell(); }});
}

void BombInTerroristHandView::Start() {
    if (!reach) return;
    reach->OnSelectEntered().Subscribe(*this, [this] { TryToTakeIt(); });
    // Only its own volume counts: the bomb's keys brush against the fingers that hold it.
    Contacts::Of(*this).triggerEntered.Subscribe(*this, [this](const Contact& contact) {
        if (contact.own && &contact.own->GetObject() == &reach->GetObject()) TryToTakeIt();
    });
}

void BombInTerroristHandView::Update() {
    if (!reach) return;
    // He holds it when it hangs from him and cannot be taken.
    const auto grab = GetObject().Get<GrabInteractable>();
    // A disabled grab alone is not enough: the bomb must also hang below a passenger, or the reach
    // volume stays off.
    const bool inHisHand = grab && !grab->IsEnabled() && GetObject().GetInParents<passengers::PassengerView>();
    // Compared first, so that the active state is set only when it changes and not on each frame.
    if (reach->GetObject().IsActive() != inHisHand) reach->GetObject().SetActive(inHisHand);
}

// Selecting the volume and touching it can both happen in one attempt; the lock lets through one
// event per LockTime.
void BombInTerroristHandView::TryToTakeIt() {
    if (locked_) return;
    locked_ = true;
    rx::Timer(LockTime).Subscribe(*this, [this] { locked_ = false; });
    SentrovaEventsProvider::OnTryTakingBombEvent().OnNext();
}

void GameOverSpaceView::Show() {
    container->SetActive(true);
    if (leaderboard) leaderboard->Show();
    // This timer runs beside the one for the news length, so the change of screen does not delay
    // the curtain.
    rx::Timer(timeBetweenScreens).Subscribe(*this, [this] {
        screen1->SetActive(false);
        screen2->SetActive(true);
    });
}

void GameOverSpaceView::TransportPlayer() {
    // The drivers are switched off before the camera receives its fixed pose below, so that they
    // no longer steer it.
    for (const auto& driver : cameraDrivers) {
        if (driver) driver->SetEnabled(false);
    }
    for (const auto& controls : playerControls) {
        if (controls) controls->SetActive(false);
    }
    playerTransform->SetParent(playerTargetTransform, false);
    // Set after the player has moved to the new parent, and local, so the view is framed relative
    // to the camera's own parent.
    if (playerCamera) playerCamera->SetLocalPose(cameraPose);
}

void GameOverSpaceView::StartLoading() { animator->SetTrigger("loading"); }

void GameOverSpaceView::Start() {
    SentrovaEventsProvider::OnShowGameOverNewsEvent().Subscribe(*this, [this] {
        Show();
        TransportPlayer();
        // News of 10 seconds waits 8 and then gives the curtain 2. News shorter than the curtain
        // gives 0 instead of a negative wait, so the finish still comes after 2 seconds.
        const Seconds untilCurtains = std::max(GetNewsDurationInSeconds() - LoadingCurtainTime, Seconds(0));
        rx::Timer(untilCurtains).Subscribe(*this, [this] {
            StartLoading();
            rx::Timer(LoadingCurtainTime).Subscribe(*this, [] {
                SentrovaEventsProvider::OnShowGameOverFinishedEvent().OnNext();
            });
        });
    });
}

}  // namespace velmora::round

/*
 * Shows a hint while the gun is held, until the player has pulled the trigger or let the hint time
 * out. Either one stores a key that keeps later grabs from showing it; letting go early stores
 * nothing, so the hint returns. Show and Hide only set up a tween, which Update carries out frame
 * by frame.
 */
#include "multiplayer/sabotage/sabotage_tutorial_view.h"

#include <algorithm>
#include <cmath>

#include "multiplayer/api/match_provider.h"
#include "multiplayer/sabotage/sabotage.h"

namespace velmora::multiplayer {

void SabotageTutorialView::Start() {
    // Read before Show first sets the scale to zero, since each tween multiplies this value.
    initialScale_ = target->LocalScale();
    MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(
        *this,
        [this] {
            itemController->Selected().WhereTrue().AsUnit().Subscribe(presenter_, [this] {
                if (prefs_->HasKey(SabotageConstants::TutorialKey)) return;
                Show();
                timer_.Clear();
                rx::Timer(showTimeout).Subscribe(timer_, [this] { Complete(); });
            });
            itemController->Selected().Where([](bool held) { return !held; }).Subscribe(presenter_, [this] {
                // Stopping the timer as well keeps a released gun from counting as a hint seen
                // through.
                Hide();
                timer_.Clear();
            });
            itemController->Activated().WhereTrue().AsUnit().Subscribe(presenter_, [this] { Complete(); });
            Hide();
        },
        [this] { Hide(); });
}

void SabotageTutorialView::Complete() {
    timer_.Clear();
    Hide();
    prefs_->SetInt(SabotageConstants::TutorialKey, 1);
}

void SabotageTutorialView::Show() {
    shown_ = true;
    target->SetActive(true);
    target->SetLocalScale(Vec3(0));
    progress_ = 0;
    growing_ = true;
}

void SabotageTutorialView::Hide() {
    // Before the first Show there is nothing to animate, so the panel goes off at once.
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
    // While growing, 0.3 s into a 500 ms tween gives t = 0.6 and a scale of 1 - 0.8 = 0.2 of the
    // full size.
    const float t = *progress_;
    // A circular ease: in as it grows, out as it goes.
    const float eased = growing_ ? 1 - std::sqrt(1 - t * t) : std::sqrt(1 - (t - 1) * (t - 1));
    target->SetLocalScale(initialScale_ * eased);
    if (t < 1) return;
    progress_.reset();
    if (!growing_) target->SetActive(false);
}

}  // namespace velmora::multiplayer

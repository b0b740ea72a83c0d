/*
 * Gives a tutorial step its voice: the instruction plays as the board appears, and the
 * congratulations follow when the lesson's event arrives or, for the last step, when the board
 * goes.
 */
#include "round/tutorial/tutorial_screens.h"

#include "foundation/settings/environment.h"
#include "items/api/passenger_items.h"
#include "passengers/api/passenger_events.h"

namespace velmora::round {

// Step 3 gives "FTUEStep3".
std::string ScreenNameOf(FTUEStep step) { return fmt::format("FTUEStep{}", int(step)); }

Observable<Unit> OnLessonLearned(FTUEStep step) {
    // Relies on the order of the enum: Step1 and Step2 pass this test.
    if (step <= FTUEStep::Step2) return items::PassengerItemsProvider::OnIllegalItemGrabbed().Take(1).AsUnit();
    if (step == FTUEStep::Step4) return passengers::PassengerProvider::OnPassengerIntimidated().AsUnit();
    return rx::Never();
}

void ScreenFTUEStep::OnShow() {
    ScreenBase::OnShow();
    const bool byTouch = mobileInstructionAudioResource && foundation::CurrentPlatform::IsMobile();
    Play(byTouch ? mobileInstructionAudioResource : instructionAudioResource);
    // Bound to the time the board is showing, so the same event after it is hidden plays nothing.
    OnLessonLearned(step_).Subscribe(Showing(), [this] { Play(congratulationsAudioResource); });
}

void ScreenFTUEStep::OnHide() {
    // The last step has no event of its own to learn from, so its end stands for success.
    if (step_ == FTUEStep::Step5) Play(congratulationsAudioResource);
    ScreenBase::OnHide();
}

void ScreenFTUEStep::Play(const AudioResourcePtr& line) const {
    if (!radioAudioSource) return;
    radioAudioSource->Stop();
    radioAudioSource->SetResource(line);
    radioAudioSource->Play();
}

}  // namespace velmora::round

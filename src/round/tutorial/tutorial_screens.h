#pragma once

#include "engine/audio/audio_source.h"
#include "round/screens/screen_view.h"

namespace velmora::round {

/// The five steps of the basic tutorial. The fourth begins with the verdict on the third passenger.
enum class FTUEStep { Step1 = 1, Step2, Step3, Step4, Step5 };

std::string ScreenNameOf(FTUEStep step);

/// Emits when the player does what the step asks for: finds an illegal item (once) in the first two, or scares a
/// passenger off in the fourth. Never in the others.
Observable<Unit> OnLessonLearned(FTUEStep step);

/// A step's board in the terminal, with the instructor's voice on the radio.
class ScreenFTUEStep final : public ScreenBase {
public:
    explicit ScreenFTUEStep(FTUEStep step) : ScreenBase(ScreenNameOf(step)), step_(step) {}

    /// Without one the board is silent.
    Ref<AudioSource> radioAudioSource;
    AudioResourcePtr instructionAudioResource;
    /// Replaces the instruction in the touch edition, when given.
    AudioResourcePtr mobileInstructionAudioResource;
    /// Played when the lesson is learned, and as the last step ends.
    AudioResourcePtr congratulationsAudioResource;

private:
    void OnShow() override;
    void OnHide() override;
    void Play(const AudioResourcePtr& line) const;

    FTUEStep step_;
};

}  // namespace velmora::round

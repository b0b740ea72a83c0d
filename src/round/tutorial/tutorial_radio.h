#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

// The voice on the desk's radio that talks the player through the bomb tutorial.
namespace velmora::round {

class IFTUERadioView {
public:
    virtual ~IFTUERadioView() = default;

    // Each cuts off what the radio was saying.
    virtual void PlaySentrovaIntroductionAudio() = 0;
    virtual void PlaySentrovaStep1InstructionAudio() = 0;
    virtual void PlayBombInstructions() = 0;
    virtual void PlayBombDefusedAudio() = 0;
    virtual void PlayBombExplodedAudio() = 0;
    virtual void PlayTerroristPassengerInstructionsAudio() = 0;
    virtual void PlayJustFoodAudio() = 0;
    virtual void PlaySentrovaFinalAudio() = 0;
    /// Frees the lines' sound data; they load again if asked for.
    virtual void UnloadAudio() = 0;
};

/// Owns the eight lines and one source. It loads them with the scene while the tutorial is still to be played.
class FTUERadioView final : public Component, public IFTUERadioView {
public:
    Ref<AudioSource> radioAudioSource;
    AudioClipPtr sentrovaIntroduction, sentrovaStep1Instruction, sentrovaBombInstruction, sentrovaBombDefused,
        sentrovaBombExploded, sentrovaTerroristInstruction, sentrovaJustFood, sentrovaFinal;

    void PlaySentrovaIntroductionAudio() override { Play(sentrovaIntroduction); }
    void PlaySentrovaStep1InstructionAudio() override { Play(sentrovaStep1Instruction); }
    void PlayBombInstructions() override { Play(sentrovaBombInstruction); }
    void PlayBombDefusedAudio() override { Play(sentrovaBombDefused); }
    void PlayBombExplodedAudio() override { Play(sentrovaBombExploded); }
    void PlayTerroristPassengerInstructionsAudio() override { Play(sentrovaTerroristInstruction); }
    void PlayJustFoodAudio() override { Play(sentrovaJustFood); }
    void PlaySentrovaFinalAudio() override { Play(sentrovaFinal); }
    void UnloadAudio() override;

    /// What it said last, if anything.
    const AudioClipPtr& LastLine() const { return lastLine_; }

private:
    void Start() override;
    void Play(const AudioClipPtr& clip);
    std::vector<AudioClipPtr> Clips() const;

    AudioClipPtr lastLine_;
};

}  // namespace velmora::round

/*
 * Loads the bomb tutorial's lines at the start, plays them one at a time through a single source,
 * and frees them on request.
 */
#include "round/tutorial/tutorial_radio.h"

#include "engine/audio/audio_clip.h"
#include "round/api/tutorial.h"

namespace velmora::round {

// Loading and unloading both walk this list, so a new line must be added here as well; empty slots
// are skipped there.
std::vector<AudioClipPtr> FTUERadioView::Clips() const {
    return {sentrovaIntroduction, sentrovaStep1Instruction,     sentrovaBombInstruction, sentrovaBombDefused,
            sentrovaBombExploded, sentrovaTerroristInstruction, sentrovaJustFood,        sentrovaFinal};
}

void FTUERadioView::Start() {
    if (FTUEProvider::GetCheckFTUECompleted()->Execute(FtueType::Sentrova)) return;
    for (const auto& clip : Clips()) {
        if (clip && !clip->IsLoaded()) clip->LoadData();
    }
}

void FTUERadioView::UnloadAudio() {
    for (const auto& clip : Clips()) {
        if (clip && clip->IsLoaded()) clip->UnloadData();
    }
}

void FTUERadioView::Play(const AudioClipPtr& clip) {
    radioAudioSource->Stop();
    radioAudioSource->SetClip(clip);
    radioAudioSource->Play();
    lastLine_ = clip;
}

}  // namespace velmora::round

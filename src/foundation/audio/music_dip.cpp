/*
 * Lowers a music parameter of the mixer on a trigger's enter event and brings it back on exit or
 * destruction. Start ties the contact events to the presenter, which reads the stored volume
 * afresh at each switch.
 */
#include "foundation/audio/music_dip.h"

#include "engine/physics/contacts.h"
#include "foundation/audio/audio_controller.h"

namespace velmora::foundation {

SwitchMusicVolumePresenter::SwitchMusicVolumePresenter(ISwitchMusicVolumeOnTrigger& view,
                                                       std::shared_ptr<IVolumeRepository> volumeRepository,
                                                       std::string paramName, float volumeDownValue)
    : view_(view),
      volumeRepository_(std::move(volumeRepository)),
      paramName_(std::move(paramName)),
      volumeDownValue_(volumeDownValue) {}

void SwitchMusicVolumePresenter::SwitchUp() {
    view_.SetVolume(paramName_, ToDecibels(volumeRepository_->GetMusicVolume()));
}

void SwitchMusicVolumePresenter::SwitchDown() {
    // With a stored volume of 1 the dip gives 0.35, about -9.1 dB; with 0.2 stored, min keeps 0.2
    // and nothing changes.
    view_.SetVolume(paramName_, ToDecibels(std::min(volumeDownValue_, volumeRepository_->GetMusicVolume())));
}

void SwitchMusicVolumeOnTrigger::Start() {
    presenter_.emplace(*this, AudioControllerProvider::GetVolumeRepository(), mixerParamName, volumeDownValue);
    Contacts::Of(*this).triggerEntered.Subscribe(*this, [this] { presenter_->SwitchDown(); });
    Contacts::Of(*this).triggerExited.Subscribe(*this, [this] { presenter_->SwitchUp(); });
}

// The mixer outlives this object, so the dip would otherwise stay. The presenter is empty if Start
// never ran.
void SwitchMusicVolumeOnTrigger::OnDestroyed() {
    if (presenter_) presenter_->SwitchUp();
}

}  // namespace velmora::foundation

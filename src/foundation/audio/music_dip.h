/*
 * Splits the music dip between a presenter that picks the level and a component that listens to
 * the trigger and writes to the mixer. The presenter reaches the mixer only through the view
 * interface.
 */
#pragma once

#include "foundation/audio/volume.h"

namespace velmora::foundation {

class ISwitchMusicVolumeOnTrigger {
public:
    virtual ~ISwitchMusicVolumeOnTrigger() = default;
    virtual void SetVolume(std::string_view name, float value) = 0;
};

class SwitchMusicVolumePresenter {
public:
    SwitchMusicVolumePresenter(ISwitchMusicVolumeOnTrigger& view, std::shared_ptr<IVolumeRepository> volumeRepository,
                               std::string paramName, float volumeDownValue);

    void SwitchUp();
    /// Never above the player's own volume.
    void SwitchDown();

private:
    // The component that holds this presenter by value, so the reference stays good for the
    // presenter's whole life.
    ISwitchMusicVolumeOnTrigger& view_;
    std::shared_ptr<IVolumeRepository> volumeRepository_;
    std::string paramName_;
    float volumeDownValue_;
};

/// Lowers the music when something enters its object's trigger, until the first thing leaves it.
class SwitchMusicVolumeOnTrigger final : public Component, public ISwitchMusicVolumeOnTrigger {
public:
    std::string mixerParamName{mixer::MscMaster};
    // Linear, on the same scale as the stored volume, since the two are compared before the
    // conversion to decibels.
    float volumeDownValue = 0.35f;

    void SetVolume(std::string_view name, float value) override { AudioMixer::SetFloat(name, value); }

private:
    void Start() override;
    void OnDestroyed() override;

    std::optional<SwitchMusicVolumePresenter> presenter_;
};

}  // namespace velmora::foundation

#pragma once

namespace velmora::mobile {

/// The sound switches of the settings popup. Both start on.
class ISettingsRepository {
public:
    virtual ~ISettingsRepository() = default;

    virtual bool IsMusicOn() const = 0;
    virtual bool IsSFXOn() const = 0;
    virtual void SaveMusicOn(bool isOn) = 0;
    virtual void SaveSFXOn(bool isOn) = 0;
};

class PlayerPrefSettingsRepository final : public ISettingsRepository {
public:
    bool IsMusicOn() const override;
    bool IsSFXOn() const override;
    void SaveMusicOn(bool isOn) override;
    void SaveSFXOn(bool isOn) override;
};

}  // namespace velmora::mobile

#pragma once

#include "engine/assets/assets.h"
#include "passengers/passport/passport_view.h"
#include "passengers/photo/photo_studio.h"

namespace velmora::passengers {

/// Lays the passport of each passenger who arrives on the desk, and keeps his photo for the end of the game.
class PassportSpawner final : public Component {
public:
    Ref<Object> passportContainer;
    /// Has a PassportView.
    ObjectTemplate passportTemplate;
    Ref<PhotoStudio> studio;
    int slot = 0;

    Ref<PassportView> CurrentPassport() const { return currentPassport_; }

private:
    void Start() override;
    void OnPassengerReachInspection(const waves::PassengerPtr& passenger);
    void DestroyPassport(std::string_view occasion);
    void SetCurrentPassport(Ref<PassportView> passport);
    Task<> AddPhoto(waves::PassengerPtr passenger);

    Ref<PassportView> currentPassport_;
    foundation::RefCountedAsset<Texture> fixedPhoto_;
    CompositeDisposable photographing_;
};

}  // namespace velmora::passengers

#pragma once

#include "engine/render/texture.h"
#include "passengers/photo/photo_studio.h"
#include "waves/api/wave_data.h"

namespace velmora::passengers {

struct FaceIdentificationConstants {
    static constexpr int WidthRender = 512;
    static constexpr int HeightRender = 512;
};

class IFaceIdentificationView {
public:
    virtual ~IFaceIdentificationView() = default;
    /// Emits when the last picture is made; with no criminals it only completes.
    virtual Observable<Unit> SpawnCriminalsPictures(std::vector<waves::PassengerPtr> criminalsData) = 0;
    virtual void DisableWantedPictures() = 0;
    virtual void EnableWantedPictures() = 0;
    virtual Observable<Unit> OnGrabbed() const = 0;
};

/// Shows the wanted faces of each wave, once they are all made and unless the tutorial holds them back.
class FaceIdentificationPresenter {
public:
    explicit FaceIdentificationPresenter(IFaceIdentificationView& view) : view_(view) {}
    virtual ~FaceIdentificationPresenter() = default;

    virtual void Init();

protected:
    virtual void UpdateWantedPicturesVisibility();
    virtual bool ShouldShowPictures() const { return arePicturesSpawned_ && areWantedPicturesEnabled_; }

    CompositeDisposable subscriptions_;

private:
    void OnSpawnNewWave(const waves::WaveData& wave);

    IFaceIdentificationView& view_;
    bool areWantedPicturesEnabled_ = true;
    bool arePicturesSpawned_ = false;
    CompositeDisposable spawning_;
};

/// Makes the pictures of a wave's criminals, one after another. Each edition has its own way to show them.
class FaceIdentificationView : public Component, public IFaceIdentificationView {
public:
    /// Its own: a studio serves one view.
    Ref<PhotoStudio> studio;
    int slot = 0;

    Observable<Unit> SpawnCriminalsPictures(std::vector<waves::PassengerPtr> criminalsData) override;
    Observable<Unit> OnGrabbed() const override { return onGrabbed_; }

protected:
    Subject<> onGrabbed_;

private:
    virtual int GetImageAmount() const = 0;
    /// The texture is the slot's until it is given the next one.
    virtual void SetPicture(int index, std::shared_ptr<Texture> picture) = 0;
    /// Only at the local player's seat.
    virtual void OnStart() {}
    virtual std::unique_ptr<FaceIdentificationPresenter> CreatePresenter();

    void Start() final;
    void OnDestroyed() final { presenter_.reset(); }
    Task<> ShowCriminals(std::vector<waves::PassengerPtr> criminals);

    std::vector<foundation::RefCountedAsset<Texture>> fixedPhotos_;
    std::unique_ptr<FaceIdentificationPresenter> presenter_;
};

}  // namespace velmora::passengers

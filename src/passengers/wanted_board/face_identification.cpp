/*
 * Shows the faces of a wave's criminals and keeps them hidden while they are being made. A
 * new-wave event makes the presenter ask its view for pictures; the view fills its slots one by
 * one, and the value emitted at the end lets the presenter show them. Two flags meet in
 * UpdateWantedPicturesVisibility: the pictures are made, and the latest toggle allows them. The
 * view creates its presenter in Start, through the executor of its multiplayer slot.
 */
#include "passengers/wanted_board/face_identification.h"

#include "multiplayer/api/execute_on_multiplayer.h"
#include "multiplayer/api/match_provider.h"
#include "passengers/api/voice.h"
#include "passengers/api/wanted_pictures.h"
#include "waves/api/waves_provider.h"

namespace velmora::passengers {
namespace {

constexpr auto PauseAfterPicture = 700ms;

}  // namespace

void FaceIdentificationPresenter::Init() {
    UpdateWantedPicturesVisibility();

    FaceIdentificationProvider::OnToggleWantedPictures().Subscribe(subscriptions_, [this](const auto& toggle) {
        areWantedPicturesEnabled_ = toggle.enabled;
        UpdateWantedPicturesVisibility();
    });
    waves::WavesProvider::OnSpawnNewWaveEvent().Subscribe(
        subscriptions_, [this](const auto& event) { OnSpawnNewWave(event.waveData); });
    view_.OnGrabbed().Subscribe(subscriptions_, [] {
        PassengerVoiceProvider::OnGenericAudioRequest().OnNext({.audioMoment = "grab_wanted", .unique = true});
    });
}

void FaceIdentificationPresenter::OnSpawnNewWave(const waves::WaveData& wave) {
    const auto setSpawned = [this](bool spawned) {
        arePicturesSpawned_ = spawned;
        UpdateWantedPicturesVisibility();
    };
    // Faces of the wave before must not end up among this one's.
    spawning_.Clear();
    // Hidden first, because the slots are refilled one at a time and a mix of old and new faces
    // would show. A wave without criminals emits no value, so the flag then stays false.
    setSpawned(false);
    view_.SpawnCriminalsPictures(wave.criminalsData)
        .Subscribe(
            spawning_, [setSpawned] { setSpawned(true); },
            [](const Error& error) { Log::Warning("{}", error.ToString()); });
}

void FaceIdentificationPresenter::UpdateWantedPicturesVisibility() {
    if (ShouldShowPictures()) {
        view_.EnableWantedPictures();
    } else {
        view_.DisableWantedPictures();
    }
}

void FaceIdentificationView::Start() {
    const auto begin = [this] {
        OnStart();
        DisableWantedPictures();
        presenter_ = CreatePresenter();
        presenter_->Init();
    };
    multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayerSlot()->Execute(*this, slot, begin, true);
}

std::unique_ptr<FaceIdentificationPresenter> FaceIdentificationView::CreatePresenter() {
    return std::make_unique<FaceIdentificationPresenter>(*this);
}

Observable<Unit> FaceIdentificationView::SpawnCriminalsPictures(std::vector<waves::PassengerPtr> criminalsData) {
    fixedPhotos_.clear();
    // Keeps every index within the slots: with 5 criminals and 3 slots, the last two get no
    // picture.
    if (std::ssize(criminalsData) > GetImageAmount()) criminalsData.resize(GetImageAmount());
    return criminalsData.empty() ? rx::Empty() : ShowCriminals(std::move(criminalsData)).ToObservable();
}

// Takes the list by value, since the coroutine still reads it after each wait, when the caller's
// list may be gone.
Task<> FaceIdentificationView::ShowCriminals(std::vector<waves::PassengerPtr> criminals) {
    for (int index = 0; const auto& criminal : criminals) {
        if (criminal->theme->HasFixedPhoto()) {
            fixedPhotos_.push_back(co_await PhotoStudio::LoadFixedPhoto(criminal->theme));
            SetPicture(index, fixedPhotos_.back()->Asset());
        } else {
            SetPicture(index, co_await studio->Photograph(*criminal));
        }
        ++index;
        // The pause follows the last picture too, so three pictures take at least 2100 ms before
        // they can be shown.
        co_await rx::Timer(PauseAfterPicture);
    }
}

}  // namespace velmora::passengers

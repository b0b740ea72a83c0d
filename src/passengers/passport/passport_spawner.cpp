/*
 * Replaces the passport on the desk whenever a passenger reaches inspection. The old one is
 * destroyed, and the new one is filled in while hidden, then shown once its photo has arrived or
 * failed. A photo that arrives also goes into the album, as a criminal's or a passenger's. The
 * running photo task belongs to photographing_, which is cleared before the next passport is made.
 */
#include "passengers/passport/passport_spawner.h"

#include "multiplayer/api/execute_on_multiplayer.h"
#include "multiplayer/api/match_provider.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "waves/api/waves_provider.h"

namespace velmora::passengers {
namespace {

/// Hats, masks and the like come off for a passport photo.
std::vector<items::ItemPtr> AllowedOnPhoto(std::vector<items::ItemPtr> wearables) {
    using enum items::WearableType;
    // The list is a copy, so the passenger himself keeps what is erased here.
    std::erase_if(wearables, [](const items::ItemPtr& wearable) {
        return std::ranges::count(std::array{Glasses, Beard, Hair, Face}, wearable->GetWearableType()) == 0;
    });
    return wearables;
}

std::string NameOf(const Ref<PassportView>& passport) { return passport ? passport->GetObject().Name() : ""; }

}  // namespace

void PassportSpawner::Start() {
    const auto listen = [this] {
        PassengerProvider::OnPassengerReachInspectionEvent().Subscribe(
            *this, [this](const auto& event) { OnPassengerReachInspection(event.generatedPassenger); });
        waves::WavesProvider::OnFinishWaveEvent().Subscribe(*this, [this] {
            // DestroyPassport leaves currentPassport_ set, so it is emptied here; on an arrival
            // the new passport takes its place.
            DestroyPassport("OnFinishWaveEvent");
            SetCurrentPassport(nullptr);
        });
    };
    multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayerSlot()->Execute(*this, slot, listen, true);
}

void PassportSpawner::OnPassengerReachInspection(const waves::PassengerPtr& passenger) {
    DestroyPassport("OnPassengerReachInspection");
    SetCurrentPassport(passportTemplate.Instantiate(passportContainer).Get<PassportView>());
    // It lands on the desk with its photo in it: an empty frame would be the first thing the officer reads.
    currentPassport_->GetObject().SetActive(false);

    // A name is invented only when the passenger's id has no passport name of its own.
    if (!currentPassport_->SetDataForEccentric(passenger->eccentricId))
        currentPassport_->SetDataFor(passenger->IsMale());
    PassportRepositoryProvider::CurrentPassportRepository()->Clear();
    AddPhoto(passenger).Start(photographing_);
}

void PassportSpawner::DestroyPassport(std::string_view occasion) {
    Log::Info("Destroying passport {}: {}", occasion, NameOf(currentPassport_));
    // Stopped first, so that a late photo of the previous passenger does not end up on the next
    // passport.
    photographing_.Clear();
    fixedPhoto_.reset();
    if (currentPassport_) currentPassport_->DestroyPassport();
}

void PassportSpawner::SetCurrentPassport(Ref<PassportView> passport) {
    Log::Info("Setting current passport to {}", NameOf(passport));
    currentPassport_ = std::move(passport);
}

// The passenger is taken by value, because the coroutine goes on after the event that brought him
// has been handled.
Task<> PassportSpawner::AddPhoto(waves::PassengerPtr passenger) {
    const auto lay = [this] {
        if (currentPassport_) currentPassport_->GetObject().SetActive(true);
    };
    std::shared_ptr<Texture> photo;
    try {
        if (passenger->theme->HasFixedPhoto()) {
            // Held in the member and not in a local, so that the loaded asset outlasts this
            // coroutine; DestroyPassport gives it up.
            fixedPhoto_ = co_await PhotoStudio::LoadFixedPhoto(passenger->theme);
            photo = fixedPhoto_->Asset();
        } else {
            photo = co_await studio->Photograph(*passenger, AllowedOnPhoto(passenger->wearableItems));
        }
    } catch (...) {
        // Without its photo the passport is still needed to give a verdict.
        lay();
        // Thrown on, so the task still ends in failure and the album gets no entry.
        throw;
    }
    // The passport may have gone while the photo was awaited.
    if (!currentPassport_) co_return;
    currentPassport_->SetMainTextureTo(photo);
    lay();

    const auto album = waves::WavesProvider::CriminalFailedRepository();
    if (passenger->isCriminal) {
        album->AddCriminal(photo, passenger);
    } else {
        album->AddPassenger(photo, passenger);
    }
}

}  // namespace velmora::passengers

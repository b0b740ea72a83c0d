/*
 * Spawns a suitcase for a passenger at the start of the belt, gives it its route and remembers it
 * until it is dismissed. The presenter makes these calls, and it is attached once the VR runtime
 * is ready and the multiplayer slot lets it run. The table view keeps a list of what lies in its
 * trigger and sends it back on request, and the button view passes presses on to the shared scan
 * event.
 */
#include "items/luggage/luggage_belt.h"

#include "engine/assets/assets.h"
#include "engine/physics/contacts.h"
#include "foundation/random/random_service.h"
#include "foundation/runtime/runtime.h"
#include "items/api/luggage.h"
#include "multiplayer/api/match_provider.h"

namespace velmora::items {
namespace {

// Entering and leaving use the same filter, so what was listed on the way in is recognised on the
// way out. A trigger collider, or one with no Respawnable found, gives null.
Ref<Respawnable> SolidRespawnable(const Contact& contact) {
    return contact.other->isTrigger ? nullptr : contact.OtherObject().GetInParents<Respawnable>();
}

}  // namespace

void LuggageScannerView::SpawnLuggageFor(const waves::PassengerData& passengerData) {
    const auto random = foundation::RandomProvider::GetRandomService();
    const auto themes = waves::CharacterProvider::CharacterThemeRepository();
    const std::string key = random->GetRandomFromList(themes->GetLuggageList(passengerData.theme));

    // At once and not in a later frame: the camera presses the scan button by the clock.
    const auto suitcase = Assets::Find<ObjectTemplate>(key);
    if (!suitcase) {
        Log::Error("There is no luggage named {}", key);
        return;
    }
    // Replacing the reference does not dismiss the suitcase before it. FinishLastLuggageRevision
    // has to come first, as it reaches just the latest one.
    lastLuggageView_ = suitcase->Instantiate(Pose{luggageStartPoint->Position()}).Get<LuggageView>();
    lastLuggageView_->Init(route, passengerData, random->GetRandomFromList(luggageColors));
    onLuggageSpawned_.OnNext(lastLuggageView_);
}

void LuggageScannerView::FinishLastLuggageRevision() {
    if (lastLuggageView_) lastLuggageView_->FinishRevision();
}

void LuggageScannerView::OnCreated() {
    foundation::VRRuntimeProvider::WhenReady().Subscribe(*this, [this] {
        multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayerSlot()->Execute(
            *this, slot, [this] { LuggageScannerPresenter::With(*this, *this); }, true);
    });
}

void LuggageReservedSpaceView::RespawnItems() {
    // The list is emptied before the loop, so a trigger exit caused by a respawn cannot change the
    // vector being walked.
    for (const auto& respawnable : std::exchange(respawnables_, {})) {
        if (respawnable) respawnable->RespawnImmediately();
    }
}

void LuggageReservedSpaceView::Start() {
    LuggageReservedSpacePresenter::With(*this, *this);

    auto& contacts = Contacts::Of(*this);
    contacts.triggerEntered.Subscribe(*this, [this](const Contact& contact) {
        const auto respawnable = SolidRespawnable(contact);
        // An object with two solid colliders enters twice but is listed once.
        if (!respawnable || std::ranges::count(respawnables_, respawnable) > 0) return;
        respawnables_.push_back(respawnable);
        Log::Info("{} entered LuggageReservedSpaceView", contact.OtherObject().Name());
    });
    contacts.triggerExited.Subscribe(*this, [this](const Contact& contact) {
        const auto respawnable = SolidRespawnable(contact);
        if (!respawnable || std::erase(respawnables_, respawnable) == 0) return;
        Log::Info("{} exited LuggageReservedSpaceView", contact.OtherObject().Name());
    });
}

// To be called once: a second call adds a second subscription, and one press would then be
// announced twice.
void LuggageScanButtonView::Attach() {
    GetObject().SetActive(true);
    button->OnSelectEntered().Subscribe(*this,
                                        [] { LuggageInspectionProvider::OnPressLuggageScanButtonEvent().OnNext(); });
}

}  // namespace velmora::items

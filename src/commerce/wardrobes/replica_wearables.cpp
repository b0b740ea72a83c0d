/*
 * Carries what a player wears to the other copies of him through networked values. The copy with
 * state authority follows the selected avatar and the wardrobe events and publishes; a change of
 * the slots leads to LoadAvatarWearables, which dresses the loaded body. Body and spawn may come
 * in either order, so both lead to the dressing.
 */
#include "commerce/wardrobes/replica_wearables.h"

namespace velmora::commerce {

void PlayerReplicaWearablesView::Start() {
    playerAvatarView->OnAvatarLoaded().Subscribe(*this,
                                                 [this](const PlayerAvatarInstance& body) { OnBodyLoaded(body); });
    // The body may have come with the spawn, before this view started.
    if (const auto& body = playerAvatarView->CurrentInstance()) OnBodyLoaded(*body);
}

void PlayerReplicaWearablesView::OnBodyLoaded(const PlayerAvatarInstance& body) {
    // A replaced body goes with its slots: only the new one is dressed, and only if it can be.
    bodyLoaded_ = body.Avatar->supportsWearables;
    wearables_ = bodyLoaded_ ? body.instance->GetInChildren<WearablesComponent>(Inactive::Include) : nullptr;
    if (bodyLoaded_ && IsSpawned()) LoadAvatarWearables();
}

void PlayerReplicaWearablesView::Spawned() {
    if (!HasStateAuthority()) return LoadAvatarWearables();
    PlayerAvatarsProvider::SelectedAvatar()
        .Where([](const PlayerAvatarPtr& avatar) { return bool(avatar); })
        .Subscribe(owner_, [this](const PlayerAvatarPtr& avatar) {
            // Support is set before the slots, because the dressing reads it first and leaves the
            // body bare when it is false.
            AvatarSupportsWearables.Set(avatar->supportsWearables);
            if (avatar->supportsWearables) PublishEquipped();
        });
    presenter_ = std::make_unique<PlayerAvatarWearablesPresenter>(*this);
}

void PlayerReplicaWearablesView::Despawned() {
    // Clear leaves the container usable for another spawn, whereas the Dispose in OnDestroyed ends
    // it for good.
    owner_.Clear();
    if (presenter_) presenter_->Dispose();
    presenter_.reset();
}

void PlayerReplicaWearablesView::OnDestroyed() {
    owner_.Dispose();
    if (presenter_) presenter_->Dispose();
}

// The argument is not needed: the repository is written before the event goes out, so the whole
// set is read again.
void PlayerReplicaWearablesView::Equip(const PlayerWearable&) { PublishEquipped(); }

void PlayerReplicaWearablesView::UnequipSlot(PlayerWearableType) { PublishEquipped(); }

void PlayerReplicaWearablesView::PublishEquipped() {
    Slots slots{};
    for (const auto& wearable : WardrobesProvider::GetCurrentEquippedWearables()->Execute()) {
        // Type 0 and types beyond the array are skipped. Slots that nothing fills stay 0, which is
        // how an item taken off reaches the other copies.
        if (const auto slot = std::size_t(wearable.Type()); slot != 0 && slot < slots.size())
            slots[slot] = wearable.KinetraId();
    }
    Wearables.Set(slots);
}

void PlayerReplicaWearablesView::LoadAvatarWearables() {
    if (!bodyLoaded_ || !wearables_) return;
    // Undressing comes first, so that a slot that has become 0 loses its old item.
    wearables_->ClearWearables();
    if (!AvatarSupportsWearables.Get()) return;
    const Slots& slots = Wearables.Get();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] != 0) wearables_->Equip(PlayerWearable(slots[slot], PlayerWearableType(slot)));
    }
}

}  // namespace velmora::commerce

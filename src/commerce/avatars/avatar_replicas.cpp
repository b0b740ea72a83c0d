#include "commerce/avatars/avatar_replicas.h"

#include "commerce/avatars/avatar_views.h"

namespace velmora::commerce {

void PlayerAvatarView::Spawned() {
    if (!HasStateAuthority()) return Load();
    // The owner's copy only tells the others; his own body is the one in his mirror.
    PlayerAvatarsProvider::SelectedAvatar()
        .Where([](const PlayerAvatarPtr& avatar) { return bool(avatar); })
        .Subscribe(following_, [this](const PlayerAvatarPtr& avatar) { AvatarId.Set(avatar->id); });
}

void PlayerAvatarView::Despawned() {
    following_.Clear();
    Release();
}

void PlayerAvatarView::OnUpdateAvatarId() {
    if (!HasStateAuthority()) Load();
}

void PlayerAvatarView::Load() {
    const int id = AvatarId.Get();
    if (id == Uninitialized) return;
    const auto avatar = avatars->GetById(id);
    // Bodies are built at once, so the newest choice is the only request; one that is shown already stays.
    if (current_ && current_->instance && *current_->Avatar == *avatar) return;
    Release();
    auto& body = avatar->body.Instantiate(GetObject());
    AimBody(body, avatar->replicaTargetRotations, {leftArmTarget, rightArmTarget, headTarget, pelvisTarget});
    if (const auto lipSync = body.GetInChildren<multiplayer::PlayerAvatarVoiceLipSync>(Inactive::Include);
        lipSync && networkPlayerSpeaker)
        networkPlayerSpeaker->SetUpLipSync(lipSync);
    current_ = PlayerAvatarInstance{avatar, body};
    loaded_.OnNext(*current_);
}

void PlayerAvatarView::Release() {
    if (current_ && current_->instance) current_->instance->Destroy();
    current_.reset();
}

void WerewolfHowlMultiplayer::Spawned() {
    if (!HasStateAuthority()) return;
    PlayerAvatarsProvider::GetWerewolfHowlEvent().Subscribe(howls_, [this] { RPC_Howl(); });
}

void WerewolfHowlMultiplayer::OnHowl() {
    // The werewolf hears his own howl from the scare at his desk.
    if (!HasStateAuthority()) foundation::Play(audioResource);
}

}  // namespace velmora::commerce

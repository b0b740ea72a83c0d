#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "foundation/audio/localized_audio.h"
#include "multiplayer/api/execute_on_multiplayer.h"
#include "multiplayer/api/match.h"
#include "round/progression/progression_board.h"

// How a round's outcome shows beyond the gates' boards.
namespace velmora::multiplayer {

class NetworkPlayerReplica;

/// A gate's plane, which leaves or blows up when the round is over. A free seat has none.
class MultiplayerPlaneResult final : public Component {
public:
    /// On an object other than this one.
    Ref<Animator> animator;
    int gate = 0;
    Ref<foundation::ILocalizedAudio> successAudioSource;
    Ref<foundation::ILocalizedAudio> failureAudioSource;

private:
    void Start() override;
    void Show(const MatchStateInformation& match);

    Disposable cooldown_;
};

/// The word over a player's head once the flights have left.
class MultiplayerResultText final : public Component {
public:
    Color successColor;
    Color failColor;
    Ref<ui::Text> resultText;
    Ref<NetworkPlayerReplica> replica;

private:
    void Start() override;
    void ShowResult();

    std::string username_;
};

/// Cheers a winning gate, and rains on a losing one.
class MultiplayerResultVFX final : public Component {
public:
    int gate = 0;
    Ref<Object> victoryFeedback;
    Ref<Object> negativeFeedback;

private:
    void Start() override;
    void ShowResult();
};

/// The progression board of a seat. Only the local player's stays.
class WavesProgressionMultiplayerView final : public round::WavesProgressionBaseView, public ISlottedMultiplayerView {
public:
    int slot = 0;

    int GetSlot() const override { return slot; }
    void Replicate() override { ListenToNotifications(); }
    void Disappear() override { GetObject().Destroy(); }

private:
    void Init() override { SlottedMultiplayerPresenter::With(*this, *this); }
};

}  // namespace velmora::multiplayer

#pragma once

#include "engine/animation/animator.h"
#include "engine/net/voice_chat.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace velmora::multiplayer {

class IIdsRepository;

class IPlayerSpeakerView {
public:
    virtual ~IPlayerSpeakerView() = default;

    virtual void ShowMuted() = 0;
    virtual void ShowUnMuted() = 0;
    virtual void ShowBlocked() = 0;
    virtual void ShowUnBlocked() = 0;
};

/// Shows on a player's sign whether the local player has muted or reported him, as the lists change.
class PlayerSpeakerPresenter {
public:
    PlayerSpeakerPresenter(IPlayerSpeakerView& view, std::shared_ptr<IIdsRepository> muted,
                           std::shared_ptr<IIdsRepository> reported, std::string playerId);

    void UpdateView();
    void Dispose() { subscription_.Dispose(); }

private:
    IPlayerSpeakerView& view_;
    std::shared_ptr<IIdsRepository> muted_;
    std::shared_ptr<IIdsRepository> reported_;
    std::string playerId_;
    CompositeDisposable subscription_;
};

/// The sign over a player's replica that shows how loudly he speaks, or that he is muted.
class PlayerSpeakerView final : public net::NetworkBehaviour, public IPlayerSpeakerView {
public:
    static constexpr float SilenceThresholdLevel = 0.05f;

    Ref<ui::Control> muteButton;
    Ref<ui::Control> reproducingButton;
    Ref<Object> mutedIcon;
    Ref<ui::Image> background;
    /// Its state "MicLevel" runs from silence to full.
    Ref<Animator> speakerAnimator;
    bool isBot = false;
    Color normalColor;
    Color blockedColor;
    float amplitudeSpeedModifier = 5;
    float amplitudeMultiplier = 4;

    net::Networked<float> Amplitude{*this};

    /// From now on it follows the muted list for this name. Only the first call counts.
    void Init(const std::string& id);

    void ShowMuted() override { ShowMuted(true); }
    void ShowUnMuted() override { ShowMuted(false); }
    /// A report silences the voice, which the level already shows.
    void ShowBlocked() override {}
    void ShowUnBlocked() override {}

private:
    void Spawned() override;
    void Update() override;
    void OnDestroyed() override {
        if (presenter_) presenter_->Dispose();
    }
    void ShowMuted(bool isMuted);

    std::unique_ptr<PlayerSpeakerPresenter> presenter_;
    /// The scene's microphone, on the owner's side.
    Ref<net::VoiceRecorder> recorder_;
    bool isMuted_ = false;
    float lastAmplitudeDisplayValue_ = 0;
};

/// Switches the local microphone as the mute console asks.
class RecorderEnablerComponent final : public Component {
public:
    /// The object's own, unless set.
    Ref<net::VoiceRecorder> recorder;

private:
    void Start() override;
};

/// Starts a replica's voice over once, a while after it has joined, which drops any lag from the busy first seconds.
class RestartVoiceNetworkObjectOnce final : public net::NetworkBehaviour {
public:
    Ref<net::VoiceSpeaker> voiceNetworkObject;

private:
    void Spawned() override;
};

}  // namespace velmora::multiplayer

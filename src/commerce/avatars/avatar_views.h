#pragma once

#include "commerce/api/player_avatars.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/localized_audio.h"
#include "foundation/layers.h"

namespace velmora::commerce {

/// The layer of the player's own body, which mirrors show.
constexpr int VisibleInMirrorLayer = foundation::LayerConstants::VisibleInMirror;

/// Turns the targets of a body as its avatar wants them, and has the body's solver follow them. Missing ones are left
/// out.
struct BodyTargets {
    Ref<Object> leftArm;
    Ref<Object> rightArm;
    Ref<Object> head;
    Ref<Object> pelvis;
};
void AimBody(Object& body, const TargetRotations& angles, const BodyTargets& targets);

/// The player's own body, for the mirror. It follows the selected avatar.
class LocalPlayerAvatarView final : public Component {
public:
    int layer = VisibleInMirrorLayer;
    Ref<Object> leftArmTarget;
    Ref<Object> rightArmTarget;
    Ref<Object> headTarget;
    Ref<Object> pelvisTarget;

    /// Each body once it stands.
    Observable<Ref<Object>> OnAvatarLoaded() const { return loaded_; }
    Ref<Object> CurrentBody() const { return body_; }

private:
    void Start() override;
    void OnEnabled() override;
    void Load(const PlayerAvatarPtr& avatar);

    Ref<Object> body_;
    PlayerAvatarPtr shown_;
    bool started_ = false;
    Subject<Ref<Object>> loaded_;
    CompositeDisposable following_;
};

class IPlayerHandsView {
public:
    virtual ~IPlayerHandsView() = default;

    virtual void ShowHands(const PlayerAvatar& avatar) = 0;
};

class PlayerHandsPresenter {
public:
    /// Unset, the selected avatar is the one the whole game shares.
    static std::unique_ptr<PlayerHandsPresenter> With(
        IPlayerHandsView& view, std::optional<ReactiveProperty<PlayerAvatarPtr>> selectedAvatar = std::nullopt);

    void Dispose() { subscriptions_.Dispose(); }

private:
    PlayerHandsPresenter(IPlayerHandsView& view, const ReactiveProperty<PlayerAvatarPtr>& selectedAvatar);

    CompositeDisposable subscriptions_;
};

/// The hands that the player sees of himself: those of his avatar.
class PlayerHandsView final : public Component, public IPlayerHandsView {
public:
    Ref<Object> leftHandContainer;
    Ref<Object> rightHandContainer;

    void ShowHands(const PlayerAvatar& avatar) override;

private:
    void Start() override { presenter_ = PlayerHandsPresenter::With(*this); }
    void OnDestroyed() override;

    std::unique_ptr<PlayerHandsPresenter> presenter_;
    Ref<Object> left_;
    Ref<Object> right_;
};

/// Tells the passengers whether a werewolf's hand is raised above the head.
class WerewolfHandPositionIsUp final : public Component {
public:
    static constexpr float CameraOffset = 1.36144f;

    bool isRight = false;

private:
    void OnCreated() override;
    void Update() override { flag_.Set(GetObject().Position().y > CameraOffset); }
    // A flag left up would go on scaring passengers after the werewolf is gone.
    void OnDisabled() override { flag_.Set(false); }
    void OnDestroyed() override { flag_.Set(false); }

    ReactiveProperty<bool> flag_;
};

/// Raises both of the werewolf's hands while it is held, for a player with no hands to raise.
class RaiseHandsButton final : public Component {
public:
    Ref<ui::Button> button;
    Ref<Object> leftHandContainer;
    Ref<Object> rightHandContainer;
    /// How far up the hands go, in metres.
    float lift = 0.45f;

private:
    void OnCreated() override;
    void Update() override;

    float raised_ = 0;
    Vec3 leftRest_{0};
    Vec3 rightRest_{0};
};

/// Shows the raise-hands button only to a werewolf.
class ShowForAvatar final : public Component {
public:
    int avatarId = 0;
    Ref<Object> content;

private:
    void Start() override;
};

class IButtonTransition {
public:
    virtual ~IButtonTransition() = default;

    virtual void Default() = 0;
    virtual void Selected() = 0;
    virtual void Hover() = 0;
};

/// Shows another picture while its button is pointed at or chosen.
class ButtonTransitionImageSwap final : public Component, public IButtonTransition {
public:
    Ref<ui::Image> image;
    std::shared_ptr<Texture> hover;
    std::shared_ptr<Texture> selected;

    void Default() override { image->texture = default_; }
    void Selected() override { image->texture = selected; }
    void Hover() override { image->texture = hover; }

private:
    void OnCreated() override { default_ = image->texture; }

    std::shared_ptr<Texture> default_;
};

/// Colours its button's text while the button is pointed at or chosen.
class ButtonTransitionTextColorSwap final : public Component, public IButtonTransition {
public:
    Ref<ui::Text> text;
    Color selected;
    Color hover;

    void Default() override { text->color = default_; }
    void Selected() override { text->color = selected; }
    void Hover() override { text->color = hover; }

private:
    void OnCreated() override { default_ = text->color; }

    Color default_;
};

class IPlayerAvatarShopButtonView {
public:
    virtual ~IPlayerAvatarShopButtonView() = default;

    virtual Observable<Unit> OnTapped() const = 0;
    virtual PlayerAvatarPtr GetAvatar() const = 0;
    virtual void ShowUnlocked() = 0;
    virtual void ShowUnavailable() = 0;
    virtual void ShowLocked() = 0;
    virtual void Deselected() = 0;
    virtual void Selected() = 0;
};

class PlayerAvatarShopButtonPresenter {
public:
    explicit PlayerAvatarShopButtonPresenter(IPlayerAvatarShopButtonView& view);

    void Dispose() { subscriptions_.Dispose(); }

private:
    void ShowStatus();

    IPlayerAvatarShopButtonView& view_;
    CompositeDisposable subscriptions_;
};

/// An avatar's button in the avatar shop: it presents the avatar, and says whether the player has it.
class PlayerAvatarShopButtonView final : public Component, public IPlayerAvatarShopButtonView {
public:
    Ref<ui::Button> button;
    PlayerAvatarPtr avatar;
    Ref<Object> ownedButton;
    Ref<Object> notOwnedButton;
    Ref<Object> unavailable;
    bool hideIfNotOwned = false;

    Observable<Unit> OnTapped() const override { return button->OnDown().ThrottleFirst(1s, Clock::Real); }
    PlayerAvatarPtr GetAvatar() const override { return avatar; }
    void ShowUnlocked() override;
    void ShowUnavailable() override;
    void ShowLocked() override;
    void Deselected() override;
    void Selected() override;

private:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;

    std::unique_ptr<PlayerAvatarShopButtonPresenter> presenter_;
    std::vector<IButtonTransition*> transitions_;
    bool selected_ = false;
};

struct AvatarShopItem {
    PlayerAvatarPtr avatar;
    Ref<Object> splash;
    Ref<Object> avatarImage;
};

class IPlayerAvatarShopSelectionView {
public:
    virtual ~IPlayerAvatarShopSelectionView() = default;

    virtual void ShowAvatarSplash(const PlayerAvatar& avatar) = 0;
    virtual void ShowMirror() = 0;
    virtual void ShowAvatarImage() = 0;
};

class PlayerAvatarShopSelectionPresenter {
public:
    explicit PlayerAvatarShopSelectionPresenter(IPlayerAvatarShopSelectionView& view);

    void Dispose() { subscriptions_.Dispose(); }

private:
    CompositeDisposable subscriptions_;
};

/// What the avatar shop presents: the tapped avatar's splash, and the mirror once the player wears it.
class PlayerAvatarShopSelectionView final : public Component, public IPlayerAvatarShopSelectionView {
public:
    std::vector<AvatarShopItem> items;
    Ref<Object> mirror;

    void ShowAvatarSplash(const PlayerAvatar& avatar) override;
    void ShowMirror() override;
    void ShowAvatarImage() override;

private:
    void Start() override { presenter_ = std::make_unique<PlayerAvatarShopSelectionPresenter>(*this); }
    void OnDestroyed() override;

    std::unique_ptr<PlayerAvatarShopSelectionPresenter> presenter_;
};

/// Makes its avatar the one the player is.
class EquipPlayerAvatarButtonView final : public Component {
public:
    Ref<ui::Button> button;
    PlayerAvatarPtr avatar;
    /// May be empty.
    Ref<foundation::ILocalizedAudio> equipAudio;

private:
    void Start() override;
};

/// Shows its content while the player is not this avatar.
class HideIfPlayerAvatarSelected final : public Component {
public:
    PlayerAvatarPtr avatar;
    Ref<Object> content;

private:
    void Start() override;
};

}  // namespace velmora::commerce

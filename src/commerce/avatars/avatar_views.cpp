/*
 * Carries the player's avatar choice into what he sees: his mirrored body, his hands and the
 * avatar shop. Two streams drive it. A tap on a shop button goes out through OnAvatarTapped and
 * changes just what the shop presents, while the equip button runs SelectPlayerAvatar, whose
 * result reaches the views through the shared SelectedAvatar property. Views with a presenter
 * build it in Start and dispose of it in OnDestroyed, because its subscriptions call back into
 * them.
 */
#include "commerce/avatars/avatar_views.h"

#include "app_services/api/analytics.h"
#include "app_services/api/feature_toggles.h"
#include "commerce/api/expansions.h"
#include "engine/animation/body_ik.h"

namespace velmora::commerce {
namespace {

/// The selected avatar once there is one, and each one after it.
Observable<PlayerAvatarPtr> Selected() {
    // Before a choice is loaded the property holds null; dropping it here lets subscribers
    // dereference the avatar unchecked.
    return PlayerAvatarsProvider::SelectedAvatar().Where([](const PlayerAvatarPtr& avatar) { return bool(avatar); });
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AimBody(Object& body, const TargetRotations& angles, const BodyTargets& targets) {
    if (targets.head) targets.head->SetLocalRotation(Euler(angles.head));
    if (targets.leftArm) targets.leftArm->SetLocalRotation(Euler(angles.leftArm));
    if (targets.rightArm) targets.rightArm->SetLocalRotation(Euler(angles.rightArm));
    // The solver may sit on an inactive child, and a body without one still gets its targets
    // turned above.
    const auto solver = body.GetInChildren<FullBodyIK>(Inactive::Include);
    if (!solver) return;
    solver->headTarget = targets.head;
    solver->leftArm.target = targets.leftArm;
    solver->rightArm.target = targets.rightArm;
    solver->pelvisTarget = targets.pelvis;
}

void LocalPlayerAvatarView::Start() {
    started_ = true;
    OnEnabled();
}

void LocalPlayerAvatarView::OnEnabled() {
    if (!started_) return;
    // Enabling again would otherwise add a second subscription, and two would call Load for one
    // change.
    following_.Clear();
    Selected().Subscribe(following_, [this](const PlayerAvatarPtr& avatar) { Load(avatar); });
}

void LocalPlayerAvatarView::Load(const PlayerAvatarPtr& avatar) {
    // Bodies are built at once, so the newest request is the only one, and its body the only one left.
    if (body_ && shown_ == avatar) return;
    if (body_) body_->Destroy();
    shown_ = avatar;
    auto& body = avatar->body.Instantiate(GetObject());
    // The braces fill BodyTargets by position, so their order must stay left arm, right arm, head,
    // pelvis; a swap would still compile.
    AimBody(body, avatar->localTargetRotations, {leftArmTarget, rightArmTarget, headTarget, pelvisTarget});
    body.SetLayerWithChildren(layer);
    // Stored before it is announced, so a listener that asks CurrentBody gets this body, not the
    // destroyed one.
    body_ = body;
    loaded_.OnNext(body_);
}

std::unique_ptr<PlayerHandsPresenter> PlayerHandsPresenter::With(
    IPlayerHandsView& view, std::optional<ReactiveProperty<PlayerAvatarPtr>> selectedAvatar) {
    return std::unique_ptr<PlayerHandsPresenter>(
        new PlayerHandsPresenter(view, selectedAvatar.value_or(PlayerAvatarsProvider::SelectedAvatar())));
}

PlayerHandsPresenter::PlayerHandsPresenter(IPlayerHandsView& view,
                                           const ReactiveProperty<PlayerAvatarPtr>& selectedAvatar) {
    // ShowHands takes a reference, so null must not get through. The lambda keeps a reference to
    // the view, which therefore has to outlive the subscriptions or dispose of them first.
    selectedAvatar.Where([](const PlayerAvatarPtr& avatar) { return bool(avatar); })
        .Subscribe(subscriptions_, [&view](const PlayerAvatarPtr& avatar) { view.ShowHands(*avatar); });
}

void PlayerHandsView::ShowHands(const PlayerAvatar& avatar) {
    if (left_) left_->Destroy();
    if (right_) right_->Destroy();
    left_ = avatar.leftHand.Instantiate(leftHandContainer);
    right_ = avatar.rightHand.Instantiate(rightHandContainer);
}

void PlayerHandsView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

void WerewolfHandPositionIsUp::OnCreated() {
    // isRight is read once, here; changing it afterwards would not move the component to the other
    // hand's flag.
    const auto hands = PlayerAvatarsProvider::GetHandPositions();
    flag_ = isRight ? hands->isRightHandUp : hands->isLeftHandUp;
}

void RaiseHandsButton::OnCreated() {
    // Update adds the lift to these fixed positions, so the height cannot build up from frame to
    // frame.
    leftRest_ = leftHandContainer->LocalPosition();
    rightRest_ = rightHandContainer->LocalPosition();
}

void RaiseHandsButton::Update() {
    constexpr float RaiseSpeed = 4;  // Raises per second.
    const float target = button->IsPressed() ? 1.f : 0.f;
    // Moves towards the target by at most one frame's share. In a frame of 0.05 s that is 0.2, so
    // a full raise takes five frames, and a remainder of 0.1 is taken whole, without overshoot.
    raised_ += std::clamp(target - raised_, -RaiseSpeed * Time::DeltaSeconds(Clock::Real),
                          RaiseSpeed * Time::DeltaSeconds(Clock::Real));
    const Vec3 up = axis::Up * (lift * raised_);
    leftHandContainer->SetLocalPosition(leftRest_ + up);
    rightHandContainer->SetLocalPosition(rightRest_ + up);
}

void ShowForAvatar::Start() {
    Selected().Subscribe(*this, [this](const PlayerAvatarPtr& avatar) { content->SetActive(avatar->id == avatarId); });
}

PlayerAvatarShopButtonPresenter::PlayerAvatarShopButtonPresenter(IPlayerAvatarShopButtonView& view) : view_(view) {
    const auto avatar = view.GetAvatar();
    // Take(1) marks the avatar worn when the button appears; from then on the highlight follows
    // taps, not what is equipped.
    Selected().Take(1).Subscribe(subscriptions_, [this, avatar](const PlayerAvatarPtr& selected) {
        if (*selected == *avatar) view_.Selected();
    });
    view.OnTapped().Subscribe(subscriptions_, [this, avatar] {
        app_services::TagEvent(app_services::EventCategories::Gameplay, "shop_select_avatar",
                               {{"avatar", avatar->DisplayName()}});
        view_.Selected();
        PlayerAvatarsProvider::OnAvatarTapped().OnNext({avatar});
    });
    // This button hears its own tap too, and the comparison keeps it selected. Tapping B while A
    // is highlighted thus deselects A and leaves B lit.
    PlayerAvatarsProvider::OnAvatarTapped().Subscribe(subscriptions_, [this, avatar](const OnAvatarTapped& tapped) {
        if (!(*tapped.avatar == *avatar)) view_.Deselected();
    });
    // A purchase can unlock this avatar, so the status is asked for again rather than remembered.
    GameExpansionsProvider::OnExpansionPurchased().Subscribe(subscriptions_, [this] { ShowStatus(); });
    ShowStatus();
}

void PlayerAvatarShopButtonPresenter::ShowStatus() {
    switch (PlayerAvatarsProvider::GetPlayerAvatarStatus().Execute(*view_.GetAvatar())) {
        case PlayerAvatarStatus::Locked: view_.ShowLocked(); break;
        case PlayerAvatarStatus::Unlocked: view_.ShowUnlocked(); break;
        case PlayerAvatarStatus::Unavailable: view_.ShowUnavailable(); break;
    }
}

void PlayerAvatarShopButtonView::OnCreated() {
    for (const auto& transition : GetObject().GetAll<Component>()) {
        if (auto* found = dynamic_cast<IButtonTransition*>(&*transition)) transitions_.push_back(found);
    }
    for (const auto& transition : GetObject().GetAllInChildren<Component>(Inactive::Include)) {
        if (auto* found = dynamic_cast<IButtonTransition*>(&*transition);
            found && std::ranges::find(transitions_, found) == transitions_.end())
            transitions_.push_back(found);
    }
    button->OnEnter().Subscribe(*this, [this] {
        for (auto* transition : transitions_) transition->Hover();
    });
    button->OnExit().Subscribe(*this, [this] {
        if (selected_) return;
        for (auto* transition : transitions_) transition->Default();
    });
}

void PlayerAvatarShopButtonView::Start() {
    // Must come before the presenter, whose constructor may call Selected at once; afterwards it
    // would wipe that highlight.
    Deselected();
    presenter_ = std::make_unique<PlayerAvatarShopButtonPresenter>(*this);
}

void PlayerAvatarShopButtonView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

void PlayerAvatarShopButtonView::ShowUnlocked() {
    Show(unavailable, false);
    Show(ownedButton, true);
    Show(notOwnedButton, false);
}

void PlayerAvatarShopButtonView::ShowLocked() {
    if (hideIfNotOwned) GetObject().SetActive(false);
    Show(notOwnedButton, true);
    Show(unavailable, false);
    Show(ownedButton, false);
}

void PlayerAvatarShopButtonView::ShowUnavailable() {
    if (hideIfNotOwned) GetObject().SetActive(false);
    Show(unavailable, true);
    Show(notOwnedButton, true);
    Show(ownedButton, false);
}

void PlayerAvatarShopButtonView::Selected() {
    selected_ = true;
    for (auto* transition : transitions_) transition->Selected();
}

void PlayerAvatarShopButtonView::Deselected() {
    selected_ = false;
    for (auto* transition : transitions_) transition->Default();
}

PlayerAvatarShopSelectionPresenter::PlayerAvatarShopSelectionPresenter(IPlayerAvatarShopSelectionView& view) {
    // Starts with the worn avatar and goes on with the tapped ones. Concat listens for taps once
    // the first part has ended, so a tap before there is a selected avatar is not presented.
    const auto presented = Selected().Take(1).Concat(
        PlayerAvatarsProvider::OnAvatarTapped().Select([](const OnAvatarTapped& tapped) { return tapped.avatar; }));
    // Runs when either side changes: wearing A and tapping B gives (B, A) and the image; equipping
    // B then gives (B, B) and the mirror.
    rx::CombineLatest(presented, Selected())
        .Subscribe(subscriptions_, [&view](const std::pair<PlayerAvatarPtr, PlayerAvatarPtr>& pair) {
            const auto& [shown, selected] = pair;
            view.ShowAvatarSplash(*shown);
            if (!app_services::IsFeatureEnabled(app_services::FeatureTogglesIds::IsMirrorInLobbyEnabled)) return;
            if (*shown == *selected)
                view.ShowMirror();
            else
                view.ShowAvatarImage();
        });
}

void PlayerAvatarShopSelectionView::ShowAvatarSplash(const PlayerAvatar& avatar) {
    for (const auto& item : items) Show(item.splash, *item.avatar == avatar);
}

void PlayerAvatarShopSelectionView::ShowMirror() {
    Show(mirror, true);
    for (const auto& item : items) Show(item.avatarImage, false);
}

void PlayerAvatarShopSelectionView::ShowAvatarImage() {
    Show(mirror, false);
    for (const auto& item : items) Show(item.avatarImage, true);
}

void PlayerAvatarShopSelectionView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

void EquipPlayerAvatarButtonView::Start() {
    // A press within a second of an accepted one is dropped: with presses at 0, 0.4 and 1.2 s, the
    // first and last count.
    button->OnDown().ThrottleFirst(1s, Clock::Real).Subscribe(*this, [this] {
        PlayerAvatarsProvider::SelectPlayerAvatar().Execute(avatar);
        foundation::Play(equipAudio);
    });
}

void HideIfPlayerAvatarSelected::Start() {
    Selected().Subscribe(*this,
                         [this](const PlayerAvatarPtr& selected) { content->SetActive(!(*selected == *avatar)); });
}

}  // namespace velmora::commerce

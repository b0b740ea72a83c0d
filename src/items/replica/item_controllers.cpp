#include "items/replica/item_controllers.h"

namespace velmora::items {

void MultiplayerItemController::AddItemController(const IItemController& controller) {
    // The properties hand over what they hold now, so the others start from the item's present state.
    controller.Selected().Subscribe(*this, [this](bool value) { OnSelect(value); });
    controller.Activated().Subscribe(*this, [this](bool value) { OnActivate(value); });
    controller.Code().Subscribe(*this, [this](std::uint8_t value) { OnCode(value); });
}

void NetworkedItemController::OnSelect(bool value) {
    if (HasStateAuthority()) Selection.Set(value);
}

void NetworkedItemController::OnActivate(bool value) {
    if (HasStateAuthority()) Activation.Set(value);
}

void NetworkedItemController::OnCode(std::uint8_t value) {
    if (HasStateAuthority()) CodeNet.Set(value);
}

void NetworkedItemController::Spawned() {
    if (HasStateAuthority()) return;
    // What came with the spawn is no change, yet a late comer must see an item that is held as held.
    if (Selection.Get()) OnChangeSelection();
    if (Activation.Get()) OnChangeActivation();
}

void NetworkedItemController::OnChangeSelection() {
    if (!HasStateAuthority()) selected_.Set(Selection.Get());
}

void NetworkedItemController::OnChangeActivation() {
    if (!HasStateAuthority()) activated_.Set(Activation.Get());
}

void NetworkedItemController::OnChangeCode() {
    if (!HasStateAuthority()) code_.Set(CodeNet.Get());
}

void RPCItemController::Follow(const ReactiveProperty<bool>& property, bool value, bool takesTrue,
                               bool takesFalse) const {
    if (HasStateAuthority()) return;
    if (value ? takesTrue : takesFalse) property.SetAndForceNotify(value);
}

void MultiplayerPropagatorAudioView::FollowController(const IItemController& followed) {
    // Only what happens from now on is heard.
    followed.Selected().Changes().Subscribe(following_,
                                            [this](bool held) { player_.Play(held ? onGrabList : onReleaseList); });
    followed.Activated().Changes().Subscribe(
        following_, [this](bool pulled) { player_.Play(pulled ? onTriggerList : onReleaseTriggerList); });
}

void MultiplayerPropagatorAudioView::OnEnabled() {
    if (controller) FollowController(*controller);
}

}  // namespace velmora::items

/*
 * Connects what happens to an item with its effects. For a delayed reaction, Cues picks the stream
 * and React does the work, and AddItemController joins them with the delay in between. The other
 * pieces listen to a controller or to contacts directly, or act on a grab.
 */
#include "items/behaviours/reactions.h"

#include "items/behaviours/requests.h"
#include "passengers/api/voice.h"

namespace velmora::items {

void DelayedReaction::AddItemController(const IItemController& itemController) {
    Cues(itemController).Delay(delayInSeconds).Subscribe(*this, [this] { React(); });
}

void ItemRequestPassengerState::React() { RequestState(state); }

Observable<bool> ItemRequestPassengerInteractionOnRelease::Cues(const IItemController& item) const {
    return item.Selected().Where([](bool isHeld) { return !isHeld; });
}

void ItemRequestPassengerInteractionOnRelease::React() { RequestInteraction(interaction); }

void ItemPlayParticleWhileActivateHold::AddItemController(const IItemController& itemController) {
    itemController.Activated().Subscribe(*this, [this](bool isOn) { isOn ? particle->Play() : particle->Stop(); });
}

void RequestPassengerStateOnTriggerEnter::OnCreated() {
    Contacts::Of(*this).triggerEntered.Where(TouchesPassenger).Subscribe(*this, [this] { RequestState(state); });
}

void HurtItem::OnCreated() { HurtOnCollision(*this); }

void RequestVoiceOnGrabPassengerItem::OnGrab(GrabInteractable&) {
    passengers::PassengerVoiceProvider::OnGrabItemVoiceAudioRequest().OnNext({itemName});
}

void OutlineUntilGrabbed::Unhighlight() {
    // Clears the outline only while it is still this one, so an outline set by something else
    // since then stays.
    if (target->outline == outline) target->outline.reset();
}

}  // namespace velmora::items

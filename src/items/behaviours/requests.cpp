/*
 * Sends an item's wishes to the passenger as events on shared providers, so that items need no
 * reference to him, and holds the layer test for passenger contacts with the pain reaction built
 * on it.
 */
#include "items/behaviours/requests.h"

#include "foundation/layers.h"
#include "items/api/passenger_items.h"
#include "passengers/api/voice.h"

namespace velmora::items {

void RequestState(std::string state) { PassengerItemsProvider::ItemPassengerStateRequest().OnNext({std::move(state)}); }

void RequestInteraction(std::string interaction) {
    PassengerItemsProvider::ItemPassengerInteractionRequest().OnNext({std::move(interaction)});
}

void RequestVoice(std::string moment, bool unique) {
    passengers::PassengerVoiceProvider::OnGenericAudioRequest().OnNext({std::move(moment), unique});
}

bool TouchesPassenger(const Contact& contact) {
    return contact.OtherObject().Layer() == foundation::LayerConstants::Passenger;
}

void HurtOnCollision(Component& component) {
    // Pain is requested once as a contact begins, not again while it lasts.
    Contacts::Of(component).collisionBegan.Where(TouchesPassenger).Subscribe(component, [] {
        RequestState(PassengerStateNames::Pain);
    });
}

}  // namespace velmora::items

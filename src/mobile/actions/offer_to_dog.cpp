#include "mobile/actions/offer_to_dog.h"

#include "engine/scene/scenes.h"
#include "items/api/passenger_item.h"
#include "passengers/dog/dog_view.h"

namespace velmora::mobile {

void OfferToDogButton::Start() {
    interactor->OnObjectGrabbed().Subscribe(*this, [this] {
        // In a match every seat has one.
        const auto dogs = Scenes::FindComponents<passengers::DogView>();
        const auto nearest = std::ranges::min_element(dogs, {}, [this](const auto& dog) {
            return glm::distance(dog->GetObject().Position(), interactor->playerCamera->GetObject().Position());
        });
        dog_ = nearest == dogs.end() ? nullptr : *nearest;
    });
    button->OnClick().Subscribe(*this, [this] {
        if (const auto item = HeldItem(); item && dog_) dog_->Offer(*item);
    });
}

void OfferToDogButton::Update() {
    const auto item = dog_ ? HeldItem() : nullptr;
    button->GetObject().SetActive(bool(item));
    if (item) button->interactable = dog_->WouldSniff(*item);
}

Ref<Object> OfferToDogButton::HeldItem() const {
    const auto held = interactor->GrabbedObject();
    return held && held->GetObject().Get<items::BasePassengerItem>() ? Ref(held->GetObject()) : nullptr;
}

}  // namespace velmora::mobile

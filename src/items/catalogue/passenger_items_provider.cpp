/*
 * Gives callers one place to reach the repository, the shapes and the event subjects, each
 * obtained through Provider. State requests, interaction requests and rejections travel on
 * separate subjects. The intimidation stream is the state request subject passed through a filter,
 * so it needs no sender of its own.
 */
#include "foundation/locator/provider.h"
#include "items/api/passenger_items.h"
#include "items/catalogue/item_content.h"
#include "items/catalogue/passenger_items_repository.h"

namespace velmora::items {

std::shared_ptr<IPassengerItemsRepository> PassengerItemsProvider::PassengerItemsRepository() {
    return Provider::Service<IPassengerItemsRepository, items::PassengerItemsRepository>();
}

std::shared_ptr<const std::vector<Shape>> PassengerItemsProvider::GetItemShapes() {
    // These shapes are read apart from the ones LoadCatalogue reads for itself, and callers get
    // them as const.
    return Provider::GetOrInstanciate<std::vector<Shape>>(
        [] { return std::make_shared<std::vector<Shape>>(LoadShapes()); }, "PassengerItemsProvider.ItemShapes");
}

Subject<ItemPassengerStateRequestEvent> PassengerItemsProvider::ItemPassengerStateRequest() {
    return Provider::Shared<Subject<ItemPassengerStateRequestEvent>>();
}

Subject<ItemPassengerInteractionRequestEvent> PassengerItemsProvider::ItemPassengerInteractionRequest() {
    return Provider::Shared<Subject<ItemPassengerInteractionRequestEvent>>();
}

Subject<ItemPassengerRequestRejectEvent> PassengerItemsProvider::ItemPassengerRequestReject() {
    return Provider::Shared<Subject<ItemPassengerRequestRejectEvent>>();
}

Subject<OnIllegalItemGrabbedEvent> PassengerItemsProvider::OnIllegalItemGrabbed() {
    return Provider::Shared<Subject<OnIllegalItemGrabbedEvent>>("PassengerItemsProvider.OnIllegalItemGrabbed");
}

Observable<ItemPassengerStateRequestEvent> PassengerItemsProvider::OnPassengerIntimidationStateRequestEvent() {
    return ItemPassengerStateRequest().Where(&IsIntimidationEvent);
}

bool PassengerItemsProvider::IsIntimidationEvent(const ItemPassengerStateRequestEvent& request) {
    using Names = PassengerStateNames;
    // A request is judged by its type name alone; a new frightening state has to be listed here to
    // reach the intimidation stream.
    constexpr std::array Frightening{Names::Taser, Names::Pepper, Names::Burnt, Names::Woodoo, Names::Fireworks};
    return std::find(Frightening.begin(), Frightening.end(), request.type) != Frightening.end();
}

}  // namespace velmora::items

/*
 * Carries a grab from an item to the rest of the game. The presenter listens to the item, runs the
 * shared grab action with its details and then lets the item react. A separate presenter keeps an
 * item highlighted until it is first selected.
 */
#include "items/grab/grab_item_action.h"

#include "app_services/api/analytics.h"
#include "engine/core/enum_names.h"
#include "foundation/locator/provider.h"
#include "items/api/passenger_items.h"
#include "passengers/api/line.h"

namespace velmora::items {

void GrabItemAction::Execute(PassengerItemType source, bool isLegal, std::string_view itemName) const {
    // Read at the moment of the grab, so the report describes the passenger in line then.
    const bool isCriminal = passengers::PassengersLineIsCriminalProvider::Repository()->Get();
    if (!isLegal) PassengerItemsProvider::OnIllegalItemGrabbed().OnNext();
    app_services::TagEvent(
        app_services::EventCategories::Gameplay, "grab_item",
        {{"source", EnumName(source)}, {"is_illegal", !isLegal}, {"is_criminal", isCriminal}, {"item_name", itemName}});
}

std::shared_ptr<GrabItemAction> PassengerItemsProvider::GrabItemAction() {
    return Provider::Service<items::GrabItemAction>();
}

void PassengerItemPresenter::With(Owner& owner, IPassengerItem& view) {
    view.OnGrabbed().Subscribe(owner, [&view] {
        // The action runs before DoOnGrabbed, so the report is made before the item changes its
        // own state.
        PassengerItemsProvider::GrabItemAction()->Execute(view.GetPassengerItemType(), view.IsLegal(),
                                                          view.GetItemName());
        view.DoOnGrabbed();
    });
}

void HighlightUntilGrabbedPresenter::With(Owner& owner, IHighlightUntilGrabbed& view,
                                          const IItemController& itemController) {
    view.Highlight();
    // Take(1) ends the subscription after the first selection, so later grabs and releases leave
    // the highlight alone.
    itemController.Selected().WhereTrue().Take(1).Subscribe(owner, [&view] { view.Unhighlight(); });
}

}  // namespace velmora::items

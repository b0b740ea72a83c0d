#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/observable.h"
#include "items/api/item_controller.h"
#include "items/api/passenger_item.h"

namespace velmora::items {

/// Runs at every grab of a passenger's item: it announces an illegal one and reports to analytics.
class GrabItemAction {
public:
    void Execute(PassengerItemType source, bool isLegal, std::string_view itemName) const;
};

/// Ties an item to the grab action. The owner must not outlive the view.
struct PassengerItemPresenter {
    static void With(Owner& owner, IPassengerItem& view);
};

class IHighlightUntilGrabbed {
public:
    virtual ~IHighlightUntilGrabbed() = default;

    virtual void Highlight() = 0;
    virtual void Unhighlight() = 0;
};

/// Draws the eye to an item until it has been picked up once. The owner must not outlive the view.
struct HighlightUntilGrabbedPresenter {
    static void With(Owner& owner, IHighlightUntilGrabbed& view, const IItemController& itemController);
};

}  // namespace velmora::items

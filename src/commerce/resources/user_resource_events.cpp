/*
 * Gives the code that raises a resource event and the code that listens to it one meeting place:
 * each event has a Subject shared under a fixed name, which must stay different from the other
 * two.
 */
#include "commerce/api/user_resources.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {

Subject<ResourcesInitializedEvent> UserResourcesProvider::OnResourcesInitialized() {
    return Provider::Shared<Subject<ResourcesInitializedEvent>>("UserResources.OnResourcesInitialized");
}

Subject<UserResourceIncreaseEvent> UserResourcesProvider::OnUserResourceIncreaseEvent() {
    return Provider::Shared<Subject<UserResourceIncreaseEvent>>("UserResources.OnUserResourceIncreaseEvent");
}

Subject<SynchronizedResourcesEvent> UserResourcesProvider::OnSynchronizedResourcesEvent() {
    return Provider::Shared<Subject<SynchronizedResourcesEvent>>("UserResources.OnSynchronizedResourcesEvent");
}

}  // namespace velmora::commerce

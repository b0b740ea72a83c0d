/*
 * Switches objects on or off, or destroys them, as their components are created, mostly by the
 * current platform.
 */
#include "mobile/setup/platform_switches.h"

#include "foundation/settings/environment.h"

namespace velmora::mobile {

void DisableOnNotMobile::OnCreated() {
    if (!foundation::CurrentPlatform::IsMobile()) GetObject().SetActive(false);
}

void EnableOnMobile::OnCreated() {
    for (const auto& object : gameObjects) object->SetActive(true);
}

void ObjectsByPlatform::OnCreated() {
    // Each list has its own test, so on a headset the first list belongs and the second does not.
    for (const auto& object : vrObjects) Apply(*object, foundation::CurrentPlatform::IsVrPlatform());
    for (const auto& object : mobileObjects) Apply(*object, foundation::CurrentPlatform::IsMobile());
}

void ObjectDestroyerByPlatform::Apply(Object& object, bool belongsHere) {
    if (!belongsHere) object.Destroy();
}

}  // namespace velmora::mobile

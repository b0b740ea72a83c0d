/*
 * Lists the component in the physics roster under its object, one listener to an object, while it
 * is enabled.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/physics.h"
#include "engine/physics/roster.h"

namespace velmora {

void Contacts::OnEnabled() { Physics::GetRoster().listeners[&GetObject()] = this; }

void Contacts::OnDisabled() { Physics::GetRoster().listeners.erase(&GetObject()); }

}  // namespace velmora

/*
 * Makes the 2D physics components known to the Registry by name and hooks the contact step into
 * the main loop.
 */
#include "platform/physics2d/PhysicsTypes.h"

#include "platform/core/Registry.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace platform {

void RegisterPhysicsTypes() {
    Registry::RegisterComponent<BoxCollider2D>("BoxCollider2D");
    Registry::RegisterComponent<CircleCollider2D>("CircleCollider2D");
    Registry::RegisterComponent<Rigidbody2D>("Rigidbody2D");
    // Hooks the step even when no collider exists yet.
    Physics2D::Install();
}

}  // namespace platform

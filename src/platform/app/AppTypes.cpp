/*
 * Adds the two start-up components to the Registry, each under its class name as the key.
 */
#include "platform/app/AppTypes.h"

#include "platform/app/BootLoader.h"
#include "platform/app/BootSplash.h"
#include "platform/core/Registry.h"

namespace platform {

void RegisterAppTypes() {
    Registry::RegisterComponent<BootLoader>("BootLoader");
    Registry::RegisterComponent<BootSplash>("BootSplash");
}

}  // namespace platform

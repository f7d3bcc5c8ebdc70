#include "dressup/DressUpTypes.h"

#include "dressup/BodyUnderlay.h"
#include "platform/core/Registry.h"

using platform::Registry;

void RegisterDressUpTypes() { Registry::RegisterComponent<BodyUnderlay>("BodyUnderlay"); }

/*
 * Registers both overlay components by type name, plus Close by method name, so that it can be
 * called through the Registry.
 */
#include "platform/host/HostTypes.h"

#include "platform/core/Registry.h"
#include "platform/host/HostToast.h"
#include "platform/host/SponsorBreak.h"

namespace platform {

void RegisterHostTypes() {
    Registry::RegisterComponent<SponsorBreak>("SponsorBreak");
    Registry::RegisterMethod("SponsorBreak", "Close", &SponsorBreak::Close);
    Registry::RegisterComponent<HostToast>("HostToast");
}

}  // namespace platform

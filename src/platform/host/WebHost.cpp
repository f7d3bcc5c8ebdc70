/*
 * Tries offer_ first; an empty offer_ or a false answer sends the command to standIn_.
 */
#include "platform/host/WebHost.h"

#include "platform/core/Debug.h"

namespace platform {

void WebHost::Call(const HostCommand& command) {
    if (offer_ && offer_(command)) {
        Debug::Log("Web host: the page took " + command.method);
        return;
    }
    standIn_.Call(command);
}

}  // namespace platform

#pragma once
// The browser build's host. Every command is offered to the embedding page
// first (a web portal wires its own advertising service there and answers
// through HostBridge::Post); a command the page does not take gets the
// desktop host's stand-ins, drawn in the game's canvas (the sponsor break
// for rewarded videos, toasts, the channel's default settings), so that the
// game is whole in any page.
#include <functional>

#include "platform/host/DesktopHost.h"
#include "platform/host/HostBridge.h"

namespace platform {

class WebHost final : public HostBackend {
public:
    // True when the page took the command.
    using PageOffer = std::function<bool(const HostCommand&)>;
    explicit WebHost(PageOffer offer) : offer_(std::move(offer)) {}

    void Call(const HostCommand& command) override;
    const DesktopHost& standIn() const { return standIn_; }

private:
    PageOffer offer_;
    DesktopHost standIn_;
};

}  // namespace platform

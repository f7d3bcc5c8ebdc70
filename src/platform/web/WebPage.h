#pragma once
// The game's side of the page (src/platform/web/page/chickstyle.js): what
// the page was opened with, its storage, its text field over the canvas,
// and the embedding page's host interface.
#include <string>

#include "platform/core/Math.h"

namespace platform {

struct HostCommand;

class WebPage {
public:
    // A setting of the page (its URL's query: renderer, automation, ...); empty when absent.
    static std::string Setting(const std::string& name);
    // False when the browser refused storage: the store is in memory and the page says so.
    static bool StorageKept();
    // Writes the data folder out to browser storage (after every save).
    static void FlushStorage();
    // Offers a host command to the embedding page; true when it took it.
    static bool OfferHostCommand(const HostCommand& command);
    // Shows the page's text field over `screenRect` (logical pixels, origin
    // bottom left) with the on-screen keyboard, or hides it.
    static void ShowTextField(bool shown, const Rect& screenRect);
    // Progress marks for the page (first frame, first interactive frame, quit).
    static void Mark(const std::string& what);
};

}  // namespace platform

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
    // Where the data folder lives: "kept" (browser storage), "memory" (the
    // page asked for none: automation) or "refused" (the browser would not).
    static std::string StorageState();
    // Writes the data folder out to browser storage (after every save).
    static void FlushStorage();
    // Offers a host command to the embedding page; true when it took it.
    static bool OfferHostCommand(const HostCommand& command);
    // Shows the page's text field over `screenRect` (logical pixels, origin
    // bottom left) with the on-screen keyboard, or hides it.
    static void ShowTextField(bool shown, const Rect& screenRect);
    // What a frame of the window loop cost, in milliseconds (chickStyle.frameCosts).
    static void FrameCost(double milliseconds);
    // Progress marks for the page (first frame, first interactive frame, quit).
    static void Mark(const std::string& what);
};

}  // namespace platform

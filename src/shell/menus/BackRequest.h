#pragma once
// The player's "go back": the system back key and every scene's on-screen
// back arrow ask for the same thing, and the back rules (EscapeButtonManager)
// carry it out. The arrows reach the rules through here, so the menus need not
// know the rules that use their dialogs.
#include <functional>

class BackRequest {
public:
    // The one who carries a request out from now on (the last one set wins).
    static void SetHandler(std::function<void()> handler);
    // Carries a request out at once; nothing happens while no handler is set.
    static void Ask();
    static void ResetState();

private:
    static std::function<void()>& Handler();
};

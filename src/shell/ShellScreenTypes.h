#pragma once
// Registers the game shell's screen components (start-up, home, menus,
// pop-ups, back key, rate-us) and their scene-bound methods.
void RegisterShellScreenTypes();

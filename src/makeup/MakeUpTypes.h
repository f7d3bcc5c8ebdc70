#pragma once
// Registers the make-up salon's component types and the methods its scene
// binds to buttons and events.
void RegisterMakeUpTypes();

#pragma once
// Registers every game subsystem's component types, scene-bound methods and
// data-asset loaders with the engine, once, before the first scene loads.
void RegisterGameTypes();

#pragma once
// Registers the dress-up subsystem's components, scene-bound methods and data assets.
void RegisterDressUpTypes();

#pragma once
// Registers the UI component types and their scene-callable methods with the
// Registry, and installs the pointer routing (EventSystem) and UI drawing
// hooks. Call once at start-up (the app does; tests that load scene data too).
namespace platform {

void RegisterUiTypes();

}  // namespace platform

#pragma once
// Registers the 2D physics components with the Registry and installs the
// contact step.
namespace platform {
void RegisterPhysicsTypes();
}

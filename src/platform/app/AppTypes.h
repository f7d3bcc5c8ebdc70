#pragma once
// Registers the start-up stand-ins (BootLoader, BootSplash).
namespace platform {
void RegisterAppTypes();
}

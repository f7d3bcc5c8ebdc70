#pragma once
// Registers the desktop host's overlay components (sponsor break, toast).
namespace platform {
void RegisterHostTypes();
}

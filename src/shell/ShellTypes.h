#pragma once
// Registers the shell's component types, the methods scenes bind to buttons
// and events, and the loaders of its data assets (catalogues, event channels).
// Also registers the shell's screens (RegisterShellScreenTypes), so that the
// game needs this one call for the whole shell.
void RegisterShellTypes();

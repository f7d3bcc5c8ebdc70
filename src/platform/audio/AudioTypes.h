#pragma once
// Registers AudioSource with the Registry and the AudioClip loader with the
// asset loaders.
namespace platform {
void RegisterAudioTypes();
}

#pragma once
// Registers the animation components (Animator, ParticleSystem) with the
// Registry and the controller loader with the asset loaders.
namespace platform {
void RegisterAnimTypes();
}

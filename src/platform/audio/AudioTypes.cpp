/*
 * Ties audio into component registration and asset loading; the clip loader takes only the path
 * from each request.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/data/AssetLoaders.h"

namespace platform {

void RegisterAudioTypes() {
    Registry::RegisterComponent<AudioSource>("AudioSource");
    AssetLoaders::Register<AudioClip>([](const AssetRequest& r) { return AudioClip::Load(r.path); });
}

}  // namespace platform

/*
 * Start picks the next scene by build position, not by name.
 */
#include "platform/app/BootLoader.h"

#include "platform/core/SceneManager.h"

namespace platform {

void BootLoader::Start() { SceneManager::LoadScene(1); }

}  // namespace platform

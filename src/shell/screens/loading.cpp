/*
 * Requests the scene change first, then still sends one Native control call.
 */
#include "shell/screens/loading.h"

#include "ads/ClientIdeSystem.h"
#include "platform/core/SceneManager.h"

void loading::Start() {
    platform::SceneManager::LoadScene(1);
    ClientIdeSystem::Control(ClientIde::Native, "102");
}

#include "shell/screens/HomeSceneManager.h"

#include <algorithm>

#include "common/GlobalRanking.h"
#include "common/SceneObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/menus/MenuManager.h"
#include "shell/screens/NameInput.h"

using namespace platform;

namespace {
// The ranking service (in the contest library, which builds on this one, so
// it is reached by its registered type name rather than linked against).
Component* RankingService() {
    Component* found = nullptr;
    for (GameObject* root : SceneObjects::LoadedRoots())
        for (auto* c : root->GetComponentsInChildren<Component>(true))
            if (std::string_view(c->TypeName()) == "GlobalRanking") found = c;  // the last one created
    return found;
}
}  // namespace

void HomeSceneManager::Start() { StartCoroutine(StartC()); }

Routine HomeSceneManager::StartC() {
    // Lets the home scene's reveal start before the prompt opens over it.
    co_await WaitForSeconds{0.3f};
    if (!PlayerPrefs::HasKey("PlayerName"))
        MenuManager::OfScene()->ShowPopUpMenu(SceneObjects::UnderCanvas("PopUps/PopUpEnterYourName"));
}

void HomeSceneManager::SaveName(Text* label) {
    if (!label) throw SceneError("There is no name label for 'SaveName'!");
    // The field already keeps the name storable; this guards the store
    // against a label filled some other way.
    const std::string name = NameInput::StorableName(label->text);
    PlayerPrefs::SetString("PlayerName", name);
    PlayerPrefs::Save();

    // The player has one entry of their own: a name given again (the prompt
    // came back because the stored one was lost) renames it.
    GlobalRanking::NamePlayer(name);
    if (Component* ranking = RankingService()) Registry::Call(ranking, "SaveToPrefs", {});
}

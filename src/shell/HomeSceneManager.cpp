#include "shell/HomeSceneManager.h"

#include "contest/GlobalRanking.h"
#include "contest/NameAndScore.h"
#include "platform/core/GameObject.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/MenuManager.h"
#include "shell/SceneObjects.h"

using namespace platform;

void HomeSceneManager::Start() { StartCoroutine(StartC()); }

Routine HomeSceneManager::StartC() {
    // Lets the home scene's reveal start before the prompt opens over it.
    co_await WaitForSeconds{0.3f};
    if (!PlayerPrefs::HasKey("PlayerName"))
        MenuManager::OfScene()->ShowPopUpMenu(SceneObjects::UnderCanvas("PopUps/PopUpEnterYourName"));
}

void HomeSceneManager::SaveName(Text* label) {
    if (!label) throw SceneError("There is no name label for 'SaveName'!");
    // The field already keeps the name clean; this guards the store against
    // a label filled some other way.
    const std::string name = NameAndScore::SanitizeName(label->text);
    PlayerPrefs::SetString("PlayerName", name);
    PlayerPrefs::Save();

    NameAndScore entry;
    entry.name = name;
    entry.score = 0;
    GlobalRanking::entries.push_back(entry);
    GlobalRanking::playerName = name;
    if (GlobalRanking* ranking = GlobalRanking::Instance()) ranking->SaveToPrefs();
}

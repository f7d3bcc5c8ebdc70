#include "shell/state/GameBalance.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/data/PlayerPrefs.h"
#include "shell/sound/SoundManager.h"
#include "shell/state/CurrencyHolder.h"

using namespace platform;

void GameBalance::Reflect(Fields& f) {
    f.Field("startingCoins", startingCoins);
    f.Field("videoRewardCoins", videoRewardCoins);
    f.Field("firstPlaceReward", firstPlaceReward);
    f.Field("secondPlaceReward", secondPlaceReward);
    f.Field("thirdPlaceReward", thirdPlaceReward);
    f.Field("hireStylistPrice", hireStylistPrice);
}

void GameBalance::Awake() {
    if (instance_) {
        Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    GameObject::DontDestroyOnLoad(gameObject());
}

void GameBalance::Start() {
    if (instance_.get() != this) return;
    if (!PlayerPrefs::HasKey("CurrentCoins")) {
        currentCoins = startingCoins;
        SaveCurrentCoins();
    } else {
        currentCoins = PlayerPrefs::GetInt("CurrentCoins");
        // Play never takes the balance below zero; a negative one is a damaged store.
        if (currentCoins < 0) {
            Debug::LogWarning("Stored coin balance " + std::to_string(currentCoins) + " is negative; it reads as 0.");
            currentCoins = 0;
        }
    }
}

void GameBalance::AddCoins(int amount) {
    // A balance at the top stays there: a wrapped sum would read as a debt.
    // Nor does a negative amount take it below zero, which play never does.
    currentCoins = std::max(0, Mathf::SaturatingAdd(currentCoins, amount));
    SaveCurrentCoins();
    UpdateHolders();
    if (SoundManager* s = SoundManager::Instance()) s->Play_CoinsSound();
}

bool GameBalance::SpendCoins(int amount) {
    if (currentCoins < amount) return false;
    // A negative price (scene data) credits; it must not wrap either.
    currentCoins = Mathf::SaturatingAdd(currentCoins, -static_cast<long long>(amount));
    SaveCurrentCoins();
    UpdateHolders();
    return true;
}

void GameBalance::SaveCurrentCoins() {
    PlayerPrefs::SetInt("CurrentCoins", currentCoins);
    PlayerPrefs::Save();
}

void GameBalance::UpdateHolders() {
    for (size_t i = 0; i < holders.size();) {
        CurrencyHolder* h = holders[i].get();
        if (!h) {
            holders.erase(holders.begin() + static_cast<long>(i));
            continue;
        }
        h->UpdateWithFill();
        ++i;
    }
}

void GameBalance::ResetState() {
    currentCoins = 0;
    holders.clear();
    instance_ = nullptr;
}

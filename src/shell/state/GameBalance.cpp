#include "shell/state/GameBalance.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneError.h"
#include "platform/core/Math.h"
#include "platform/data/PlayerPrefs.h"
#include "shell/sound/SoundManager.h"

using namespace platform;

GameBalance& GameBalance::Required() {
    if (!instance_) throw SceneError("There is no 'GameBalance' service in the game!");
    return *instance_.get();
}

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
        coins_ = startingCoins;
        SaveCurrentCoins();
    } else {
        coins_ = PlayerPrefs::GetInt("CurrentCoins");
        // Play never takes the balance below zero; a negative one is a damaged store.
        if (coins_ < 0) {
            Debug::LogWarning("Stored coin balance " + std::to_string(coins_) + " is negative; it reads as 0.");
            coins_ = 0;
        }
    }
}

void GameBalance::AddCoins(int amount) {
    // A balance at the top stays there: a wrapped sum would read as a debt.
    // Nor does a negative amount take it below zero, which play never does.
    coins_ = std::max(0, Mathf::SaturatingAdd(coins_, amount));
    SaveCurrentCoins();
    UpdateHolders();
    if (SoundManager* s = SoundManager::Instance()) s->Play_CoinsSound();
}

bool GameBalance::SpendCoins(int amount) {
    if (coins_ < amount) return false;
    // A negative price (scene data) credits; it must not wrap either.
    coins_ = Mathf::SaturatingAdd(coins_, -static_cast<long long>(amount));
    SaveCurrentCoins();
    UpdateHolders();
    return true;
}

void GameBalance::SaveCurrentCoins() {
    PlayerPrefs::SetInt("CurrentCoins", coins_);
    PlayerPrefs::Save();
}

void GameBalance::UpdateHolders() {
    for (size_t i = 0; i < holders_.size();) {
        if (!holders_[i].counter) {
            holders_.erase(holders_.begin() + static_cast<long>(i));
            continue;
        }
        // Run from a copy: a counter added meanwhile may move the list.
        std::function<void()> show = holders_[i].show;
        if (show) show();
        ++i;
    }
}

void GameBalance::ResetState() {
    coins_ = 0;
    holders_.clear();
    instance_ = nullptr;
}

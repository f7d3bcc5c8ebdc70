#pragma once
// The coin balance: persisted under "CurrentCoins", written through on every
// change, shown by every live CurrencyHolder. Holds the coin tuning values.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameBalance : public platform::Component {
    // The balance and the counters that show it; changed only by the methods below.
    static inline int coins_ = 0;
    // A counter on the screen and how it shows a new balance.
    struct Holder {
        platform::RefBase counter;
        std::function<void()> show;
    };
    static inline std::vector<Holder> holders_;

public:
    CS_COMPONENT(GameBalance)
    GameBalance() { wantsUpdate = false; }

    static GameBalance* Instance() { return instance_.get(); }
    // The service where the game cannot do without it: a scene error when
    // the game has none.
    static GameBalance& Required();

    // Process-wide, read-only here: the balance and the live counters.
    static inline const int& currentCoins = coins_;
    static inline const std::vector<Holder>& holders = holders_;

    // Scene-set tuning.
    int startingCoins = 500;
    int videoRewardCoins = 200;
    int firstPlaceReward = 300;
    int secondPlaceReward = 150;
    int thirdPlaceReward = 50;
    int hireStylistPrice = 200;

    void Reflect(platform::Fields& f) override;
    void Awake() override;
    void Start() override;

    void AddCoins(int amount);
    bool SpendCoins(int amount);
    void SaveCurrentCoins();
    void UpdateHolders();
    // A counter that shows every change of the balance (through `show`) until it is destroyed.
    static void AddHolder(platform::RefBase counter, std::function<void()> show) {
        holders_.push_back({std::move(counter), std::move(show)});
    }

    static void ResetState();

private:
    static inline platform::Ref<GameBalance> instance_;
};

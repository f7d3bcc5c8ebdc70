#pragma once
// What the automation driver's `state` command shows of the game: the shared
// state of the look being made and the coin balance.
#include <string>

class GameStateReport {
public:
    static std::string ToJsonText();
    // Registers ToJsonText as the driver's state provider.
    static void Install();
};

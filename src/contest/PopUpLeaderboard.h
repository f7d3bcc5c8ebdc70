#pragma once
// The leaderboard pop-up: one row per ranking entry (place, name, points),
// the player's row drawn from its own template. Showing it scrolls to the
// player; after a contest it refreshes the points and moves the player's row
// step by step to its new place. Two held buttons scroll the list.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class ScrollPosition;
class Sprite;
}  // namespace platform

class PopUpLeaderboard : public platform::Component {
public:
    CS_COMPONENT(PopUpLeaderboard)

    // The list content; its parent carries the scroll view. Empty: the
    // object at "AnimationHolder/Scroll/Content" under the pop-up.
    platform::Ref<platform::GameObject> contentTransform;
    // Row templates: other entries alternate variant1 (even rows) and
    // variant2 (odd rows); the player's entry uses playerVariant.
    platform::Ref<platform::GameObject> variant1, variant2, playerVariant;
    // Optional: medals shown on the rows' "Medal" image for the first places.
    std::vector<std::shared_ptr<platform::Sprite>> medals;

    bool down = false;
    bool up = false;
    platform::Vector2 pos{};

    void Reflect(platform::Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void InstantiateList();
    void ScrollToPlayer();
    void UpdateRankings();
    void UpdatePlayerRanking();

    void ScrollDownPointerDown() { down = true; }
    void ScrollDownPointerUp() { down = false; }
    void ScrollUpPointerDown() { up = true; }
    void ScrollUpPointerUp() { up = false; }

    // Takes 2000 points from the player (a scene may bind it to a button).
    void Test();

    // The scroll position (y) that shows entry `index` of `rows`.
    static float TargetY(int index, int rows);
    // The index of the first entry with the player's name, −1 when none.
    static int PlayerIndex();

private:
    platform::Routine scrollTo(int p);
    platform::Routine scrollFromCurrent(int p);
    platform::Routine UpdatePlayerRankingC();
    platform::Routine Glide(platform::Vector2 start, int p);

    platform::GameObject* Content();
    platform::ScrollPosition* View();
    int RowCount();
    platform::GameObject* Row(int index);
    void FillRow(platform::GameObject* row, int index);
    // The player's row r hands its look over to its neighbour s.
    void MoveRow(int r, int s);

    // The row that shows the player's entry (-1 for none): names do not tell
    // it, a computer entry may carry the player's name.
    int playerRow = -1;
};

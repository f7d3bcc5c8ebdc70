/*
 * Makes the ranking, the contest and the leaderboard known to the platform's Registry by name.
 * Each helper registers a component type and then the methods that can be called on it by a
 * string, and RegisterContestTypes runs the three helpers in turn.
 */
#include "contest/ContestTypes.h"

#include "common/GlobalRanking.h"
#include "contest/ContestManager.h"
#include "contest/PopUpLeaderboard.h"
#include "platform/core/Registry.h"

using platform::Registry;

namespace {

void RegisterRanking() {
    using G = GlobalRanking;
    // One string serves the component and its methods, so they cannot end up under different
    // names.
    const std::string t = "GlobalRanking";
    Registry::RegisterComponent<G>(t);
    // The quoted name is what a scene binds to. Renaming the C++ method leaves it as it is, while
    // changing the string breaks the scenes that use it.
    Registry::RegisterMethod(t, "LoadFromPrefs", &G::LoadFromPrefs);
    Registry::RegisterMethod(t, "LoadFromFile", &G::LoadFromFile);
    Registry::RegisterMethod(t, "SaveToPrefs", &G::SaveToPrefs);
    Registry::RegisterMethod(t, "AddPointsToAll", &G::AddPointsToAll);
    Registry::RegisterMethod(t, "AddPointsToAllContest", &G::AddPointsToAllContest);
    Registry::RegisterMethod(t, "AddPointsToPlayer", &G::AddPointsToPlayer);
}

void RegisterContest() {
    Registry::RegisterComponent<ContestManager>("ContestManager");
    Registry::RegisterMethod("ContestManager", "ContestFinished", &ContestManager::ContestFinished);
}

void RegisterLeaderboard() {
    using L = PopUpLeaderboard;
    const std::string t = "PopUpLeaderboard";
    Registry::RegisterComponent<L>(t);
    Registry::RegisterMethod(t, "InstantiateList", &L::InstantiateList);
    Registry::RegisterMethod(t, "ScrollToPlayer", &L::ScrollToPlayer);
    Registry::RegisterMethod(t, "UpdateRankings", &L::UpdateRankings);
    Registry::RegisterMethod(t, "UpdatePlayerRanking", &L::UpdatePlayerRanking);
    Registry::RegisterMethod(t, "ScrollDownPointerDown", &L::ScrollDownPointerDown);
    Registry::RegisterMethod(t, "ScrollDownPointerUp", &L::ScrollDownPointerUp);
    Registry::RegisterMethod(t, "ScrollUpPointerDown", &L::ScrollUpPointerDown);
    Registry::RegisterMethod(t, "ScrollUpPointerUp", &L::ScrollUpPointerUp);
    Registry::RegisterMethod(t, "Test", &L::Test);
}

}  // namespace

void RegisterContestTypes() {
    RegisterRanking();
    RegisterContest();
    RegisterLeaderboard();
}

#include "contest/ContestTypes.h"

#include "contest/GlobalRanking.h"
#include "platform/core/Registry.h"

using platform::Registry;

void RegisterContestTypes() {
    using G = GlobalRanking;
    const std::string t = "GlobalRanking";
    Registry::RegisterComponent<G>(t);
    Registry::RegisterMethod(t, "LoadFromPrefs", &G::LoadFromPrefs);
    Registry::RegisterMethod(t, "LoadFromFile", &G::LoadFromFile);
    Registry::RegisterMethod(t, "SaveToPrefs", &G::SaveToPrefs);
    Registry::RegisterMethod(t, "AddPointsToAll", &G::AddPointsToAll);
    Registry::RegisterMethod(t, "AddPointsToAllContest", &G::AddPointsToAllContest);
    Registry::RegisterMethod(t, "AddPointsToPlayer", &G::AddPointsToPlayer);
}

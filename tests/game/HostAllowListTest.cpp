// The host may answer the game, nothing more: of every method the game
// registers for its scenes (and the objects' own), the host's messages reach
// only the receiver's answers and the ads manager's notifications. A host
// that could call anything could rebuild the ranking without the player,
// hide the whole interface or load the start-up scene a second time.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/GameRegistration.h"
#include "platform/core/Registry.h"
#include "platform/host/HostBridge.h"

using namespace platform;

namespace {

using Message = std::pair<std::string, std::string>;  // object, method

const std::set<Message> kTaken = {
    {"ClientIdeMessage", "callMsg"},         {"ClientIdeMessage", "callFail"},
    {"ClientIdeMessage", "callChannel"},     {"ClientIdeMessage", "callNaviteData"},
    {"ClientIdeMessage", "callIconNaviteData"}, {"ClientIdeMessage", "IconSetActive"},
    {"ClientIdeMessage", "hideIconNavite"},  {"ClientIdeMessage", "hideNavite"},
    {"AdsManager", "VideoRewarded"},         {"AdsManager", "IsVideoRewardAvailable"},
    {"AdsManager", "VideoRewardCanceled"},   {"AdsManager", "VideoRewardIsReady"},
    {"AdsManager", "VideoRewardNotReady"},
};

TEST(HostAllowListTest, EveryRegisteredMethodOnEveryObjectIsRefusedButTheHostsAnswers) {
    RegisterGameTypes();
    std::vector<std::string> types = Registry::TypeNames();
    types.push_back("GameObject");
    // The two addressed objects, the scene roots a host could name, and every type's own name.
    std::set<std::string> objects = {"ClientIdeMessage", "AdsManager", "Canvas", "GlobalRanking", "Main Camera",
                                     "EventSystem", "GameBalance", ""};
    objects.insert(types.begin(), types.end());

    int refused = 0, methods = 0;
    std::set<Message> taken;
    for (const std::string& type : types)
        for (const std::string& method : Registry::MethodNames(type))
            for (const std::string& object : objects) {
                if (object == *objects.begin()) ++methods;
                if (HostBridge::Accepts(object, method)) taken.insert({object, method});
                else ++refused;
            }
    EXPECT_EQ(taken, kTaken);
    EXPECT_GT(refused, 10000) << "every game type's methods were tried";
    RecordProperty("methods", methods);
    RecordProperty("objects", static_cast<int>(objects.size()));
    RecordProperty("refused", refused);
    for (const auto& [object, method] : kTaken) EXPECT_TRUE(HostBridge::Accepts(object, method)) << object << "." << method;
}

}  // namespace

/*
 * Exercises the queue between the host and the game. A posted message waits until the next frame,
 * then goes by object name and method name to a component, provided that pair was declared with
 * Accept. The fixture registers the receiver's methods, declares the accepted pairs and creates
 * two receiving objects, so tests only post or send, run frames and read what the receivers noted.
 * In the other direction, commands go out through Send to a scripted host, whose answers come back
 * through the same queue and therefore also need a frame before they show.
 */
#include "platform/host/HostBridge.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "support/HostFixture.h"

using namespace platform;

namespace {

// Stands in for the game's message receiver.
class Receiver : public Component {
public:
    CS_COMPONENT(Receiver)
    std::vector<std::string> got;
    // Filled together with got, so entry i is the frame in which got[i] arrived, as long as a test
    // does not clear got alone.
    std::vector<long long> frames;
    void callMsg(std::string info) { Note("callMsg " + info); }
    void callFail(std::string info) { Note("callFail " + info); }
    void callChannel(std::string json) { Note("callChannel " + json); }
    void VideoRewarded() { Note("VideoRewarded"); }
    void VideoRewardCanceled() { Note("VideoRewardCanceled"); }
    // Throws before noting anything, so a call leaves no entry in got and shows only through the
    // logged exception text.
    void Explode(std::string) { throw std::runtime_error("receiver exploded"); }
    // Registered for scenes, not taken from the host.
    void Secret(std::string) { Note("Secret"); }

private:
    void Note(std::string s) {
        got.push_back(std::move(s));
        frames.push_back(Time::frameCount);
    }
};

// Two objects carry the same component type, so a test can tell whether a message went to the
// right object and not merely to the right type. Registration makes a method callable by name;
// Accept separately decides which of those names the host may use.
class HostBridgeTest : public testsupport::ScriptedHostTest {
protected:
    void SetUp() override {
        ScriptedHostTest::SetUp();
        HostBridge::Install();
        Registry::RegisterComponent<Receiver>("Receiver");
        // These four share one signature, which gives the pairs a single type and lets them sit in
        // one braced list. The two video methods take no argument, so their pointers have another
        // type and are registered on their own.
        for (auto [name, m] : {std::pair{"callMsg", &Receiver::callMsg}, std::pair{"callFail", &Receiver::callFail},
                               std::pair{"callChannel", &Receiver::callChannel},
                               std::pair{"Explode", &Receiver::Explode}})
            Registry::RegisterMethod("Receiver", name, m);
        Registry::RegisterMethod("Receiver", "VideoRewarded", &Receiver::VideoRewarded);
        Registry::RegisterMethod("Receiver", "VideoRewardCanceled", &Receiver::VideoRewardCanceled);
        // Registered but left out of the Accept lists below, so a refusal of this name can only
        // come from the declaration check.
        Registry::RegisterMethod("Receiver", "Secret", &Receiver::Secret);
        HostBridge::Accept("ClientIdeMessage", "Receiver", {"callMsg", "callFail", "callChannel", "Explode"});
        HostBridge::Accept("AdsManager", "Receiver", {"VideoRewarded", "VideoRewardCanceled"});
        // Declared although the fixture creates no such object, which lets a post pass the
        // declaration check and then fail on the lookup.
        HostBridge::Accept("Absent", "Receiver", {"callMsg"});
        receiver = GameObject::Create("ClientIdeMessage")->AddComponent<Receiver>();
        ads = GameObject::Create("AdsManager")->AddComponent<Receiver>();
    }
    Receiver* receiver = nullptr;
    Receiver* ads = nullptr;
};

TEST_F(HostBridgeTest, AnswersArriveAtTheStartOfTheNextFrame) {
    // Moves the count to 1 before posting, so delivery in the following frame is recorded as 2.
    Frames(1);
    HostBridge::Post("ClientIdeMessage", "callMsg", "buy");
    EXPECT_TRUE(receiver->got.empty()) << "never delivered inside the call that posts";
    Frames(1);
    EXPECT_EQ(receiver->got, std::vector<std::string>{"callMsg buy"});
    EXPECT_EQ(receiver->frames, std::vector<long long>{2});
    Frames(1);
    EXPECT_EQ(receiver->got.size(), 1u) << "delivered once";
}

// The first four posts fail at different points: an undeclared object, a declared object that does
// not exist, an undeclared method, and a receiver that throws. The good message is posted last, so
// its arrival shows that none of these failures stops the queue.
TEST_F(HostBridgeTest, UnknownObjectsMethodsAndFailuresAreLoggedAndTheRestStillArrive) {
    HostBridge::Post("Nobody", "callMsg", "x");
    HostBridge::Post("Absent", "callMsg", "x");
    HostBridge::Post("ClientIdeMessage", "callNothing", "x");
    HostBridge::Post("ClientIdeMessage", "Explode", "x");
    HostBridge::Post("ClientIdeMessage", "callFail", "late");
    Frames(1);
    EXPECT_EQ(receiver->got, std::vector<std::string>{"callFail late"});
    EXPECT_TRUE(Debug::Contains("Nobody.callMsg(\"x\"): not a message the game takes; refused"));
    EXPECT_TRUE(Debug::Contains("no object \"Absent\""));
    EXPECT_TRUE(Debug::Contains("callNothing"));
    EXPECT_TRUE(Debug::Contains("receiver exploded"));
    // Failed messages are dropped and not kept for another try.
    EXPECT_EQ(HostBridge::PendingCount(), 0u);
}

TEST_F(HostBridgeTest, OnlyTheDeclaredMessagesReachTheGame) {
    struct Case {
        const char* object;
        const char* method;
        const char* argument;
        bool taken;
    };
    const Case cases[] = {
        {"ClientIdeMessage", "callMsg", "buy", true},
        {"AdsManager", "VideoRewarded", "", true},
        {"ClientIdeMessage", "Secret", "", false},         // registered, not declared
        {"AdsManager", "callMsg", "buy", false},           // declared, on the other object
        {"ClientIdeMessage", "SetActive", "false", false},  // the object's own method
        {"Canvas", "SetActive", "false", false},
        {"Canvas", "LoadScene", "Loader", false},
        {"GlobalRanking", "LoadFromFile", "", false},
        {"clientidemessage", "callMsg", "buy", false},  // names are exact
        {"", "", "", false},
    };
    // Exists so that the Canvas cases are refused for lack of a declaration, not because the
    // object is missing.
    GameObject* canvas = GameObject::Create("Canvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + "." + c.method);
        EXPECT_EQ(HostBridge::Accepts(c.object, c.method), c.taken);
        // The receivers and the log are shared by all cases, so each case starts by emptying them;
        // a leftover "refused" would otherwise satisfy the next check.
        receiver->got.clear();
        ads->got.clear();
        Debug::Clear();
        HostBridge::Post(c.object, c.method, c.argument);
        Frames(1);
        // Summing both receivers also catches a refused message that turns up on the other object.
        EXPECT_EQ(receiver->got.size() + ads->got.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(Debug::Contains("refused"), !c.taken);
        // A SetActive("false") that slipped through would leave no note in got, only an inactive
        // object.
        EXPECT_TRUE(receiver->gameObject()->activeSelf());
        EXPECT_TRUE(canvas->activeSelf());
    }
}

TEST_F(HostBridgeTest, PostsFromAnotherThreadAreDeliveredOnTheMainLoop) {
    std::thread other([] {
        for (int i = 0; i < 100; ++i) HostBridge::Post("ClientIdeMessage", "callMsg", std::to_string(i));
    });
    // Joining first guarantees that all 100 posts are queued before the frame runs, so one frame
    // must deliver the lot, with the last posted arriving last.
    other.join();
    Frames(1);
    ASSERT_EQ(receiver->got.size(), 100u);
    EXPECT_EQ(receiver->got.back(), "callMsg 99");
}

TEST_F(HostBridgeTest, ScriptedHostRecordsCommandsAndAnswersVideosOnlyWhenTold) {
    HostBridge::Send("ADShowNative", "102");
    // The argument comes back as the argument of callMsg once the video counts as watched, hence
    // "callMsg buy" at the end.
    HostBridge::Send("ADShowVideo", "buy");
    HostBridge::Send("ShowInterstitial");
    auto commands = host->TakeCommands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[1].method, "ADShowVideo");
    EXPECT_EQ(commands[1].argument, std::optional<std::string>("buy"));
    // A command sent without an argument is recorded as having none, which differs from an empty
    // string.
    EXPECT_EQ(commands[2].argument, std::nullopt);
    // Taking the commands also empties the record.
    EXPECT_TRUE(host->TakeCommands().empty());

    Frames(3);
    EXPECT_TRUE(receiver->got.empty()) << "no answer until told";
    EXPECT_TRUE(host->AnswerVideo(true));
    // The return value tells whether a video was waiting. The native and interstitial commands
    // sent above leave none behind, so one answer uses up the only one.
    EXPECT_FALSE(host->AnswerVideo(false)) << "the pending video was answered";
    Frames(1);
    EXPECT_EQ(receiver->got, std::vector<std::string>{"callMsg buy"});
}

struct VideoCase {
    const char* command;
    bool watched;
    const char* object;
    // Only the beginning of the expected note, so a case can leave the argument open, as
    // "callFail" does.
    const char* answer;
};

class ScriptedVideos : public HostBridgeTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ScriptedVideos, AutoAnswerGoesToTheRightReceiver) {
    const VideoCase& c = GetParam();
    // With an automatic answer set, Send posts the result itself, so nothing is pending
    // afterwards, yet delivery still takes a frame.
    host->SetAutoVideo(c.watched);
    // This command is sent without an argument, and its answers call methods that take none.
    if (std::string(c.command) == "ShowVideoReward") HostBridge::Send(c.command);
    else HostBridge::Send(c.command, "buy");
    EXPECT_FALSE(host->HasPendingVideo());
    Frames(1);
    Receiver* expected = std::string(c.object) == "AdsManager" ? ads : receiver;
    Receiver* other = expected == ads ? receiver : ads;
    ASSERT_EQ(expected->got.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a "starts
    // with" test.
    EXPECT_EQ(expected->got[0].rfind(c.answer, 0), 0u) << expected->got[0];
    EXPECT_TRUE(other->got.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ScriptedVideos,
                         ::testing::Values(VideoCase{"ADShowVideo", true, "ClientIdeMessage", "callMsg buy"},
                                           VideoCase{"ADShowVideo", false, "ClientIdeMessage", "callFail"},
                                           VideoCase{"TestADShowVideo", true, "ClientIdeMessage", "callMsg"},
                                           VideoCase{"ShowVideoReward", true, "AdsManager", "VideoRewarded"},
                                           VideoCase{"ShowVideoReward", false, "AdsManager",
                                                     "VideoRewardCanceled"}));

// Requests are counted, not merged: two sends allow two answers, and a third returns false. An
// empty answer still uses up a request and is delivered with an empty argument.
TEST_F(HostBridgeTest, ChannelRequestsAreAnsweredOneEach) {
    HostBridge::Send("onChannelInfo", "");
    HostBridge::Send("onChannelInfo", "");
    EXPECT_EQ(host->PendingChannelRequests(), 2);
    EXPECT_TRUE(host->AnswerChannel("{\"ysclBtn\":true}"));
    EXPECT_TRUE(host->AnswerChannel(""));
    EXPECT_FALSE(host->AnswerChannel(""));
    Frames(1);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"callChannel {\"ysclBtn\":true}", "callChannel "}));
}

}  // namespace

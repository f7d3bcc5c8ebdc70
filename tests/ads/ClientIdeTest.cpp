/*
 * Checks both directions of the traffic between the game and its host. Commands go out through
 * ClientIdeSystem::Control and are compared, as text, with what Sent() returns. Answers come back
 * into the ClientIdeMessage receiver, either by a direct call in a test or by name through
 * HostBridge, which needs a frame to deliver them. The tests also fix who gets an answer: a video
 * request holds a single handler that a newer one replaces, while channel requests queue and are
 * served oldest first. What the handlers were told collects in the fixture's vectors.
 */
#include <string>
#include <vector>

#include "ads/ClientIdeMessage.h"
#include "ads/ClientIdeSystem.h"
#include "common/SceneObjects.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/host/HostBridge.h"
#include "shell/ShellTest.h"

using namespace platform;

namespace {

class ClientIdeTest : public testsupport::ShellTest {
protected:
    // Handlers that note what they were called with.
    std::function<void(bool)> VideoHandler(const std::string& tag) {
        return [this, tag](bool watched) { results.push_back(tag + (watched ? ":true" : ":false")); };
    }
    std::function<void(ChannelObj)> ChannelHandler(const std::string& tag) {
        // The tag and the record are pushed together, so the same index in answered and channels
        // belongs to one answer.
        return [this, tag](ChannelObj c) {
            answered.push_back(tag);
            channels.push_back(c);
        };
    }
    // The host calls the receiver by name; it arrives at the start of the next frame.
    static void HostCalls(const std::string& method, const std::string& argument) {
        HostBridge::Post("ClientIdeMessage", method, argument);
        Frames(1);
    }

    std::vector<std::string> results;
    std::vector<std::string> answered;
    std::vector<ChannelObj> channels;
};

TEST_F(ClientIdeTest, TheFirstReceiverStaysAndSaysItIsReadyALaterCopyDestroysItself) {
    SceneManager::AddToBuild("Loader", [](Scene&) {
        GameObject::Create("ClientIdeMessage")->AddComponent<ClientIdeMessage>();
    });
    SceneManager::AddToBuild("Home", [](Scene&) {});
    ChannelObj leftOver;
    // Puts a value into the static settings before a receiver exists, so the empty mail checked
    // below shows that the receiver's start resets them.
    leftOver.mail = "left over";
    ClientIdeMessage::UseChannelSettings(leftOver);
    SceneManager::LoadSceneNow("Loader");
    ClientIdeMessage* first = ClientIdeMessage::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Debug::Contains("赋值自身instance"));
    EXPECT_EQ(ClientIdeMessage::settings.mail, "");  // settings start from the defaults
    EXPECT_EQ(Sent(), std::vector<std::string>{"onReady()"});

    // Going through Home and back runs the Loader builder a second time. The first receiver has to
    // survive both scene changes for Instance() to stay the same pointer.
    SceneManager::LoadSceneNow("Home");
    SceneManager::LoadSceneNow("Loader");
    Frames(1);
    EXPECT_TRUE(Debug::Contains("销毁自身"));
    EXPECT_EQ(ClientIdeMessage::Instance(), first);
    int receivers = 0;
    // A matching name adds 1, since the bool converts to int. A second copy still present would
    // give 2.
    for (GameObject* root : SceneObjects::LoadedRoots()) receivers += root->name == "ClientIdeMessage";
    EXPECT_EQ(receivers, 1);
    // The earlier onReady() is no longer listed, so reading Sent() takes the calls out. The second
    // copy therefore announced nothing before it went.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ClientIdeTest, CommandsReachTheHostUnderTheirMethodNames) {
    ClientIdeSystem::Control(ClientIde::Native, "101");
    // With true as third argument the test call goes out without an argument; with false the text
    // is passed on, here as ADInterstitial(x).
    ClientIdeSystem::Control(ClientIde::Interstitial, "", true);
    ClientIdeSystem::Control(ClientIde::Interstitial, "x", false);
    ClientIdeSystem::Control(ClientIde::Toast, "奖励已发放");
    ClientIdeSystem::Control(ClientIde::MoreExciting);
    ClientIdeSystem::Control(ClientIde::Yscl);
    ClientIdeSystem::Control(ClientIde::Ready);
    ClientIdeSystem::Control(ClientIde::ChannelInfo, "", ChannelHandler("c"));
    ClientIdeSystem::Control(ClientIde::Video, "buy", VideoHandler("v"));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative(101)", "TestADInterstitial()", "ADInterstitial(x)",
                                                "ADShowTost(奖励已发放)", "ADShowMoreExciting()", "YinSiZhengCe()",
                                                "onReady()", "onChannelInfo()", "ADShowVideo(buy)"}));
    EXPECT_TRUE(Debug::Contains("ADShowVideo"));  // every command is logged
}

TEST_F(ClientIdeTest, ANewVideoRequestReplacesTheUnansweredHandler) {
    ClientIdeMessage* receiver = MakeReceiver();
    ClientIdeSystem::Control(ClientIde::Video, "buy", VideoHandler("first"));
    ClientIdeSystem::Control(ClientIde::Video, "buy", VideoHandler("second"));
    ClientIdeSystem::Control(ClientIde::Toast, "not a video");  // leaves the handler alone
    // The first "done" uses up the second handler. The repeated "done" and the late failure then
    // find nothing to call, which is why results holds one entry and "first" is missing from it.
    receiver->callMsg("done");
    receiver->callMsg("done");
    receiver->callFail("late");
    EXPECT_EQ(results, std::vector<std::string>{"second:true"});
    EXPECT_TRUE(Debug::Contains("接收成功"));
}

TEST_F(ClientIdeTest, AnEmptySuccessLeavesTheHandlerPendingForAFailure) {
    ClientIdeMessage* receiver = MakeReceiver();
    ClientIdeSystem::Control(ClientIde::Video, "buy", VideoHandler("v"));
    // An empty text does not count as a success, yet it must not use up the handler either, or the
    // failure that follows could not report v:false.
    receiver->callMsg("");
    EXPECT_TRUE(results.empty());
    receiver->callFail("closed early");
    EXPECT_EQ(results, std::vector<std::string>{"v:false"});
    EXPECT_TRUE(Debug::Contains("err：closed early"));
}

TEST_F(ClientIdeTest, AHandlerMayAskForTheNextVideo) {
    ClientIdeMessage* receiver = MakeReceiver();
    // The handler asks for another video while it is itself being called. The receiver has to let
    // go of the old handler before calling it; clearing the slot afterwards would wipe out "next",
    // and the second "ok" would reach nobody.
    ClientIdeSystem::Control(ClientIde::Video, "buy", [this](bool watched) {
        results.push_back(watched ? "first:true" : "first:false");
        ClientIdeSystem::Control(ClientIde::Video, "buy", VideoHandler("next"));
    });
    receiver->callMsg("ok");
    receiver->callMsg("ok");
    EXPECT_EQ(results, (std::vector<std::string>{"first:true", "next:true"}));
}

TEST_F(ClientIdeTest, TheHostsAnswersArriveByNameAtTheNextFrame) {
    MakeReceiver();
    ClientIdeSystem::Control(ClientIde::Video, "buy", VideoHandler("v"));
    ASSERT_TRUE(host->AnswerVideo(true));
    // The answer has been posted but not delivered, so nothing may have arrived before the frame
    // below.
    EXPECT_TRUE(results.empty());
    Frames(1);
    EXPECT_EQ(results, std::vector<std::string>{"v:true"});

    // The native-advert messages are received by name (there are no advert canvases here).
    Debug::Clear();
    for (const char* m : {"callNaviteData", "callIconNaviteData", "IconSetActive", "hideIconNavite", "hideNavite"})
        HostCalls(m, "{}");
    // The log was cleared just before the calls, so a "No method" line could come only from one of
    // these five names.
    EXPECT_FALSE(Debug::Contains("No method"));
}

TEST_F(ClientIdeTest, ChannelAnswersReadOnlyThePresentKeysAndServeTheOldestAsker) {
    MakeReceiver();
    ClientIdeSystem::Control(ClientIde::ChannelInfo, "", ChannelHandler("a"));
    ClientIdeSystem::Control(ClientIde::ChannelInfo, "", ChannelHandler("b"));
    // The text has no moreGames or platform, so those fields keep their defaults. Two askers are
    // waiting, and one answer serves one of them: "a", who asked first.
    HostCalls("callChannel", R"({"channelName":"vivo","showMail":true,"mail":"kefu@example.com"})");
    EXPECT_EQ(answered, std::vector<std::string>{"a"});
    EXPECT_EQ(channels[0].initChannel, Channel::vivo);
    EXPECT_TRUE(channels[0].showMail);
    EXPECT_EQ(channels[0].mail, "kefu@example.com");
    EXPECT_FALSE(channels[0].moreGames);
    EXPECT_EQ(channels[0].platform, Platform::Null);

    // This answer is laid over the settings left by the previous one. It has no channelName, so
    // "b" still receives vivo together with the new fields.
    HostCalls("callChannel", R"({"ysclBtn":true,"platform":"Android","showAdIcon":true})");
    EXPECT_EQ(answered, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(channels[1].initChannel, Channel::vivo);  // kept from the first answer
    EXPECT_TRUE(channels[1].showMail);
    EXPECT_TRUE(channels[1].ysclBtn);
    EXPECT_TRUE(channels[1].showAdIcon);
    EXPECT_EQ(channels[1].platform, Platform::Android);

    // The channel may be given as a number as well as by name; 7 gives oppo here.
    HostCalls("callChannel", R"({"channelName":7})");  // nobody asked: only the settings change
    EXPECT_EQ(answered.size(), 2u);
    EXPECT_EQ(ClientIdeMessage::settings.initChannel, Channel::oppo);
}

TEST_F(ClientIdeTest, AnEmptyChannelAnswerMeansDefaults) {
    ClientIdeMessage* receiver = MakeReceiver();
    ClientIdeSystem::Control(ClientIde::ChannelInfo, "", ChannelHandler("a"));
    // An empty text is a legitimate answer: the asker is still called, with Null for both channel
    // and platform on a fresh receiver.
    receiver->callChannel("");
    EXPECT_TRUE(Debug::Contains("使用默认参数"));
    ASSERT_EQ(answered, std::vector<std::string>{"a"});
    EXPECT_EQ(channels[0].initChannel, Channel::Null);
    EXPECT_EQ(channels[0].platform, Platform::Null);
}

TEST_F(ClientIdeTest, ChannelTextThatIsNotTheRecordIsLoggedAndChangesNothing) {
    // The texts cover broken JSON, valid JSON that is not an object, nesting 5000 deep, unknown
    // names and numbers out of range, values of the wrong type, a zero byte inside a string and
    // bytes that are not UTF-8. The explicit length on the zero-byte text keeps what follows that
    // byte, where a plain literal would be cut.
    const std::vector<std::string> garbage = {
        "not json",
        "{\"mail\":",
        "[1,2,3]",
        "\"vivo\"",
        "42",
        "null",
        std::string(5000, '[') + std::string(5000, ']'),
        "{\"channelName\":\"nowhere\"}",
        "{\"channelName\":99}",
        "{\"channelName\":-1,\"platform\":12}",
        "{\"platform\":[1]}",
        "{\"mail\":{\"a\":1},\"showExit\":\"yes\",\"showLogout\":3}",
        std::string("{\"mail\":\"a\0b\"}", 15),
        "\xff\xfe{}",
    };
    ClientIdeMessage* receiver = MakeReceiver();
    // Gives the settings values that differ from the defaults, so a bad text that reset them would
    // be noticed as well as one that changed them.
    receiver->callChannel(R"({"channelName":"huawei","mail":"m","platform":"Pc"})");
    for (const std::string& text : garbage) {
        // One of the texts is 10000 characters long, so the trace shows its beginning alone.
        SCOPED_TRACE(text.substr(0, 40));
        Debug::Clear();
        // Emptied each round so that index 0 is this round's answer.
        answered.clear();
        channels.clear();
        ClientIdeSystem::Control(ClientIde::ChannelInfo, "", ChannelHandler("a"));
        receiver->callChannel(text);
        ASSERT_EQ(answered.size(), 1u);  // the asker is still answered, with what we have
        EXPECT_EQ(channels[0].initChannel, Channel::huawei);
        EXPECT_EQ(channels[0].platform, Platform::Pc);
        EXPECT_FALSE(channels[0].showExit);
        EXPECT_FALSE(channels[0].showLogout);
        EXPECT_FALSE(Debug::Lines().empty());
    }
}

}  // namespace

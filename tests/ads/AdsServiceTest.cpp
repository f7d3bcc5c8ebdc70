// The ads service and the channel-dependent settings buttons: rewarded-video
// notifications by name, the host's own advert screens, and the settings
// panel following the host's channel answer.
#include <string>
#include <vector>

#include "ads/ADEvent.h"
#include "ads/AdShowIcon.h"
#include "ads/AdsManager.h"
#include "ads/ClientIdeMessage.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/host/HostBridge.h"
#include "platform/ui/Text.h"
#include "shell/ShellTest.h"

using namespace platform;

namespace {

// Clears the static state of AdsManager before and after each test, so no test inherits another's
// manager. MakeSettings builds an inactive panel, OpenSettings activates it and drains the
// commands, and the tests then check what the host's answer or a button call changes.
class AdsServiceTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        AdsManager::ResetState();
    }
    void TearDown() override {
        AdsManager::ResetState();
        ShellTest::TearDown();
    }

    // The settings panel's three channel-dependent objects, as authored:
    // the mail line shown with a placeholder, the two buttons hidden.
    ADEvent* MakeSettings() {
        GameObject* body = GameObject::Create("Body");
        auto child = [body](const std::string& name, bool shown) {
            GameObject* go = GameObject::Create(name);
            go->transform()->SetParent(body->transform(), false);
            go->SetActive(shown);
            return go;
        };
        email = child("Email", true);
        GameObject* label = GameObject::Create("Text");
        label->transform()->SetParent(email->transform(), false);
        label->AddComponent<Text>()->text = "客服邮箱:";
        more = child("MoreGame", false);
        privacy = child("YsclBtn", false);
        // The body is off before ADEvent is added, so the component's start-up waits for
        // OpenSettings to activate the panel, where the request is counted.
        body->SetActive(false);
        auto* e = body->AddComponent<ADEvent>();
        e->Email = email;
        e->MoreGame = more;
        e->YsclBtn = privacy;
        return e;
    }
    // The true argument includes inactive objects: the mail text must be readable even when the
    // answer has hidden the line.
    std::string MailText() const { return email->GetComponentInChildren<Text>(true)->text; }
    // Shows the panel (the request goes out when it is created) and forgets
    // the commands sent so far.
    void OpenSettings(ADEvent* e) {
        e->gameObject()->SetActive(true);
        const std::vector<std::string> sent = Sent();
        // Exactly one request is expected; a second one from the same opening would fail here.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "onChannelInfo()"), 1);
    }

    // Refilled by each MakeSettings call, so they refer to the latest panel only.
    GameObject* email = nullptr;
    GameObject* more = nullptr;
    GameObject* privacy = nullptr;
};

TEST_F(AdsServiceTest, TheManagerTakesTheNameTheHostCallsAndHearsAboutRewardedVideos) {
    GameObject* go = GameObject::Create("Services");
    auto* ads = go->AddComponent<AdsManager>();
    // Adding the component renamed the object from "Services". The posts below address
    // "AdsManager" by name, so they depend on this.
    EXPECT_EQ(go->name, "AdsManager");
    EXPECT_EQ(AdsManager::Instance(), ads);
    Frames(1);

    bool rewardWhileListening = false;
    int heard = 0;
    ads->videoRewarded.AddListener([&] {
        ++heard;
        // The flag is copied during the event because it is true only while listeners run; by the
        // checks below it is false again.
        rewardWhileListening = ads->rewardPlayer;
    });
    ads->unlockingInProgress = true;
    HostBridge::Post("AdsManager", "VideoRewarded");
    Frames(1);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(rewardWhileListening);
    EXPECT_FALSE(ads->rewardPlayer);
    EXPECT_FALSE(ads->unlockingInProgress);
    EXPECT_TRUE(Debug::Contains("REWARDED "));
    // A reward does not make the next video ready at once: after one frame the flag is still false
    // and the availability line is not logged.
    EXPECT_FALSE(ads->videoReady);
    EXPECT_FALSE(Debug::Contains("Video reward is available!"));

    Seconds(1.05f);
    EXPECT_TRUE(ads->videoReady);
    const std::vector<std::string> lines = Debug::Lines();
    // Gives a line's position in the log, or lines.size() when it is absent. With 5 lines a
    // missing text gives 5, and 5 < 5 fails, so the last check proves the final line exists, and
    // the chain of comparisons then proves the earlier two.
    auto at = [&](const char* text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    EXPECT_LT(at("Is video reward available?"), at("isVideoAvailable"));
    EXPECT_LT(at("isVideoAvailable"), at("Video reward is available!"));
    EXPECT_LT(at("Video reward is available!"), static_cast<long>(lines.size()));

    // Both flags are set to the opposite of what is expected, so the checks pass only if the two
    // messages changed them. The listener count stays at 1, as neither message is a reward.
    ads->unlockingInProgress = true;
    ads->videoReady = false;
    HostBridge::Post("AdsManager", "VideoRewardCanceled");
    HostBridge::Post("AdsManager", "VideoRewardIsReady");
    Frames(1);
    EXPECT_FALSE(ads->unlockingInProgress);
    EXPECT_TRUE(ads->videoReady);
    EXPECT_EQ(heard, 1);
}

TEST_F(AdsServiceTest, TheHostsOwnAdvertScreensAreAskedForWithoutAnArgument) {
    auto* ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    ads->ShowInterstitial();
    ads->ShowLoadAD();
    ads->ShowVideoReward();
    const std::vector<HostCommand> sent = host->TakeCommands();
    // A fatal check, since the indexing below needs three entries.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].method, "ShowInterstitial");
    // ShowLoadAD goes out under a different name, ShowLoadScene, which is the one the host
    // receives.
    EXPECT_EQ(sent[1].method, "ShowLoadScene");
    EXPECT_EQ(sent[2].method, "ShowVideoReward");
    for (const HostCommand& c : sent) EXPECT_FALSE(c.argument.has_value());
}

TEST_F(AdsServiceTest, TheSettingsPanelFollowsTheChannelAnswer) {
    struct Case {
        const char* answer;
        bool mail, moreGames, privacyButton;
        const char* mailText;
    };
    // Keys left out of an answer count as false or as empty mail: {"ysclBtn":true} hides the mail
    // line, shows only the privacy button and leaves the bare label. An empty answer hides the
    // mail line too, unlike no answer at all, which leaves it shown.
    const std::vector<Case> cases = {
        // A hidden mail line still gets its text.
        {R"({"showMail":false,"mail":"kefu@chick.example"})", false, false, false, "客服邮箱:kefu@chick.example"},
        {R"({"showMail":true,"mail":"help@chick.example","moreGames":true,"ysclBtn":true})", true, true, true,
         "客服邮箱:help@chick.example"},
        {R"({"ysclBtn":true})", false, false, true, "客服邮箱:"},
        {"", false, false, false, "客服邮箱:"},
    };
    MakeReceiver();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The channel settings are static, so they are reset to keep one case's answer out of the
        // next.
        ClientIdeMessage::ResetChannelSettings();
        ADEvent* e = MakeSettings();
        OpenSettings(e);
        ASSERT_TRUE(host->AnswerChannel(c.answer));
        Frames(1);
        EXPECT_EQ(email->activeSelf(), c.mail);
        EXPECT_EQ(more->activeSelf(), c.moreGames);
        EXPECT_EQ(privacy->activeSelf(), c.privacyButton);
        EXPECT_EQ(MailText(), c.mailText);
        // Removed at once, so the next answer meets only the next case's panel.
        Object::DestroyImmediate(e->gameObject());
    }
}

TEST_F(AdsServiceTest, WithoutAnAnswerThePanelStaysAsAuthoredAndALateAnswerFindsItGone) {
    MakeReceiver();
    ADEvent* e = MakeSettings();
    OpenSettings(e);
    Seconds(2);
    EXPECT_TRUE(email->activeSelf());
    EXPECT_FALSE(more->activeSelf());
    EXPECT_FALSE(privacy->activeSelf());
    EXPECT_EQ(MailText(), "客服邮箱:");

    Object::DestroyImmediate(e->gameObject());
    ASSERT_TRUE(host->AnswerChannel(R"({"showMail":true,"mail":"late@chick.example"})"));
    Frames(1);  // the handler of the panel that is gone does nothing
    // The answer is still stored in the shared settings, although no panel is left to show it.
    EXPECT_EQ(ClientIdeMessage::settings.mail, "late@chick.example");
}

TEST_F(AdsServiceTest, TheButtonsAskForMoreGamesAndThePrivacyPolicy) {
    ADEvent* e = MakeSettings();
    OpenSettings(e);
    e->More();
    e->yinsi();
    // The list can be compared whole because OpenSettings has already drained the channel request.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowMoreExciting()", "YinSiZhengCe()"}));
}

TEST_F(AdsServiceTest, TheAdvertIconShowsOnlyWhereTheChannelAllowsIcons) {
    for (bool allowed : {true, false}) {
        ChannelObj channel;
        channel.showAdIcon = allowed;
        ClientIdeMessage::UseChannelSettings(channel);
        GameObject* go = GameObject::Create("AdIcon");
        auto* icon = go->AddComponent<AdShowIcon>();
        Frames(1);
        // The channel decides only the first state. ChengeShow(true) afterwards shows the icon
        // even in the pass where allowed is false.
        EXPECT_EQ(go->activeSelf(), allowed);
        icon->ChengeShow(true);
        EXPECT_TRUE(go->activeSelf());
        icon->ChengeShow(false);
        EXPECT_FALSE(go->activeSelf());
    }
}

}  // namespace

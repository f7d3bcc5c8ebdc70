#include "platform/host/DesktopHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/host/HostBridge.h"
#include "platform/host/HostTypes.h"
#include "platform/host/SponsorBreak.h"
#include "platform/host/WebHost.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Records each answer as method name and argument, in order of arrival, so that one comparison
// checks what came, with what and how often. It serves as receiver under both object names.
class Answers : public Component {
public:
    CS_COMPONENT(Answers)
    std::vector<std::string> got;
    void callMsg(std::string s) { got.push_back("callMsg " + s); }
    void callFail(std::string s) { got.push_back("callFail " + s); }
    void callChannel(std::string s) { got.push_back("callChannel " + s); }
    void VideoRewarded() { got.push_back("VideoRewarded"); }
    void VideoRewardCanceled() { got.push_back("VideoRewardCanceled"); }
};

// The overlays are the real prefabs under assets/prefabs/host.
class DesktopHostTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // An empty path selects the default assets root, where the overlay prefabs are.
        Resources::SetAssetsRoot({});
        SceneLoader::ClearCache();
        Input::Reset();
        HostBridge::Reset();
        HostBridge::Install();
        RegisterUiTypes();
        RegisterRenderTypes();
        RegisterHostTypes();
        EventSystem::Reset();
        Registry::RegisterComponent<Answers>("Answers");
        Registry::RegisterMethod("Answers", "callMsg", &Answers::callMsg);
        Registry::RegisterMethod("Answers", "callFail", &Answers::callFail);
        Registry::RegisterMethod("Answers", "callChannel", &Answers::callChannel);
        Registry::RegisterMethod("Answers", "VideoRewarded", &Answers::VideoRewarded);
        Registry::RegisterMethod("Answers", "VideoRewardCanceled", &Answers::VideoRewardCanceled);
        // The component and method names must match those registered above, and the object names
        // those of the two objects created below.
        HostBridge::Accept("ClientIdeMessage", "Answers", {"callMsg", "callFail", "callChannel"});
        HostBridge::Accept("AdsManager", "Answers", {"VideoRewarded", "VideoRewardCanceled"});
        receiver = GameObject::Create("ClientIdeMessage")->AddComponent<Answers>();
        ads = GameObject::Create("AdsManager")->AddComponent<Answers>();
        // Both receivers must live through the scene change in one of the tests, where the answer
        // comes after the load.
        GameObject::DontDestroyOnLoad(receiver->gameObject());
        GameObject::DontDestroyOnLoad(ads->gameObject());
        auto backend = std::make_unique<DesktopHost>();
        // Borrowed: HostBridge owns the backend, so host is valid only until the backend is
        // replaced or the bridge is reset.
        host = backend.get();
        HostBridge::SetBackend(std::move(backend));
    }
    void TearDown() override {
        HostBridge::Reset();
        EventSystem::Reset();
        WorldTest::TearDown();
    }
    Answers* receiver = nullptr;
    Answers* ads = nullptr;
    DesktopHost* host = nullptr;
};

TEST_F(DesktopHostTest, AVideoWatchedToTheEndAnswersCallMsgAfterTheCountdown) {
    HostBridge::Send("ADShowVideo", "buy");
    ASSERT_NE(host->currentBreak(), nullptr) << ::testing::PrintToString(Debug::Lines());
    GameObject* overlay = GameObject::Find("SponsorBreak");
    ASSERT_NE(overlay, nullptr);
    // After 1.1 of 5 seconds, 3.9 are left and the label shows 4. The share watched is 1.1 / 5 =
    // 0.22, which makes 88 on a bar 400 long.
    Seconds(1.1f);
    auto* countdown = GameObject::Find("SponsorBreak/Panel/Countdown")->GetComponent<Text>();
    EXPECT_NE(countdown->text.find('4'), std::string::npos) << countdown->text;
    auto* fill = static_cast<RectTransform*>(GameObject::Find("SponsorBreak/Panel/Progress/Fill")->transform());
    EXPECT_NEAR(fill->sizeDelta.x, 88, 2) << "the bar grows with the seconds watched";
    // 1.1 + 3.8 = 4.9 seconds, just short of the end; the next 0.2 go past it.
    Seconds(3.8f);
    EXPECT_TRUE(receiver->got.empty()) << "no answer before the five seconds are over";
    Seconds(0.2f);
    EXPECT_EQ(receiver->got, std::vector<std::string>{"callMsg buy"});
    EXPECT_EQ(GameObject::Find("SponsorBreak"), nullptr);
}

TEST_F(DesktopHostTest, TheCloseButtonEndsTheBreakEarlyWithCallFail) {
    HostBridge::Send("ADShowVideo", "buy");
    Frames(2);
    Vector2 close;
    // Also proves that nothing covers the button, and fills close with the point to press.
    ASSERT_TRUE(EventSystem::IsHitAtCenter(GameObject::Find("SponsorBreak/Panel/Close"), &close));
    // Press and release fall in different frames at the same point, so the event system sees a
    // full click.
    Input::PointerDown(close);
    Frames(1);
    Input::PointerUp(close);
    Frames(2);
    ASSERT_EQ(receiver->got.size(), 1u);
    // Only the start is compared; the text after callFail is left open.
    EXPECT_EQ(receiver->got[0].rfind("callFail", 0), 0u);
    EXPECT_EQ(GameObject::Find("SponsorBreak"), nullptr);
    // Six seconds outlast the countdown, so a break still running after its close would answer a
    // second time.
    Seconds(6);
    EXPECT_EQ(receiver->got.size(), 1u) << "answered once";
}

TEST_F(DesktopHostTest, TheBreakCoversTheGameAndSurvivesASceneChange) {
    // The game's own full-screen canvas, made before the break.
    GameObject* game = GameObject::Create("Game", std::make_unique<RectTransform>());
    game->AddComponent<Canvas>();
    GameObject* button = GameObject::Create("Button", std::make_unique<RectTransform>());
    button->transform()->SetParent(game->transform(), false);
    static_cast<RectTransform*>(button->transform())->Stretch();
    button->AddComponent<Image>();
    Frames(1);
    // Shows that the button does take this touch without a break; otherwise the check on the shade
    // would prove nothing.
    ASSERT_EQ(EventSystem::RaycastTop({10, 10}), button);
    HostBridge::Send("ShowVideoReward");
    Frames(1);
    // The shade takes every touch around the panel; the game beneath gets none.
    GameObject* corner = EventSystem::RaycastTop({10, 10});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->transform()->Path(), "SponsorBreak/Shade");
    SceneManager::AddToBuild("Other", [](Scene&) {});
    SceneManager::LoadSceneNow("Other");
    // The whole countdown passes after the load, so the reward shows that both the break and its
    // receiver came through it.
    Seconds(5.2f);
    EXPECT_EQ(ads->got, std::vector<std::string>{"VideoRewarded"});
}

TEST_F(DesktopHostTest, ToastShowsItsTextForAboutTwoSeconds) {
    HostBridge::Send("ADShowTost", "奖励已发放");
    GameObject* label = GameObject::Find("Toast/Plate/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->text, "奖励已发放");
    // The toast is still there at 1.5 seconds and gone at 1.5 + 0.6 = 2.1.
    Seconds(1.5f);
    EXPECT_NE(GameObject::Find("Toast"), nullptr);
    Seconds(0.6f);
    EXPECT_EQ(GameObject::Find("Toast"), nullptr);
}

TEST_F(DesktopHostTest, ChannelRequestGetsTheDefaultsAndOtherCommandsAreOnlyLogged) {
    HostBridge::Send("onChannelInfo", "");
    HostBridge::Send("ADShowNative", "101");
    HostBridge::Send("ADInterstitial", "");
    Frames(1);
    // The space at the end comes from joining the method name and an empty argument.
    EXPECT_EQ(receiver->got, std::vector<std::string>{"callChannel "});
    EXPECT_TRUE(Debug::Contains("ADShowNative"));
    // The logged commands opened no overlay. The two receivers do not count, as they are kept
    // outside the active scene.
    EXPECT_EQ(World::Get().activeScene().rootCount(), 0);
}

}  // namespace

// The browser's host: the embedding page sees every command first; only what
// it leaves gets the stand-ins.
TEST_F(DesktopHostTest, TheWebHostOffersEveryCommandToThePageAndStandsInForTheRest) {
    struct Case {
        const char* method;
        bool pageTakes;
        bool breakShown;
        std::vector<std::string> answered;  // by the time the queue is delivered
    };
    const Case cases[] = {
        {"ADShowVideo", false, true, {}},
        {"ADShowVideo", true, false, {}},
        {"onChannelInfo", false, false, {"callChannel "}},
        {"onChannelInfo", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.pageTakes ? " taken by the page" : " left to the stand-in"));
        std::vector<std::string> offered;
        auto backend = std::make_unique<WebHost>([&](const HostCommand& command) {
            offered.push_back(command.method + "(" + command.argument.value_or("-") + ")");
            return c.pageTakes;
        });
        WebHost* web = backend.get();
        // This replaces the backend made in SetUp, so host must not be used from here on.
        HostBridge::SetBackend(std::move(backend));
        receiver->got.clear();
        HostBridge::Send(c.method, "x");
        EXPECT_EQ(offered, std::vector<std::string>{std::string(c.method) + "(x)"});
        EXPECT_EQ(web->standIn().currentBreak() != nullptr, c.breakShown);
        Frames(1);
        EXPECT_EQ(receiver->got, c.answered);
        // Removed at once, so that the next case can neither find this overlay nor get its answer.
        if (GameObject* overlay = GameObject::Find("SponsorBreak")) Object::DestroyImmediate(overlay);
    }
}

// Native-advert messages from the host: read as records, handed to the
// advert canvases, and text that is not a record logged and ignored.
#include <string>
#include <vector>

#include "ads/ADCanvasIconInfo.h"
#include "ads/ADCanvasInfo.h"
#include "ads/ClientIdeMessage.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/host/HostBridge.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ShellTest.h"

using namespace platform;

namespace {

// One record serves both the native and the icon messages. The tests rely on its single advert, on
// "closeBgBtn" being true and on the icon's place: right and top, 30 and 140.
constexpr const char* kAdvert = R"({"code":0,"adList":[{"adId":"a1","title":"萌宠乐园","desc":"快来领养小猫咪",
  "source":"Pavo","icon":"https://ads.example/i.png","imgUrlList":["https://ads.example/1.png"],
  "videoUrlList":[],"videoRatio":["16:9"],"logoUrl":"","clickBtnTxt":"立即下载","creativeType":2,
  "interactionType":1}],"config":{"closeBgBtn":true,"isTest":false,"isTextBtn":true,"closeBtnWidth":60,
  "closeBtnHeight":64,"closePosX":0,"closePosY":0},"icon":{"type":1,"horizontal":"right","vertical":"top",
  "horizontal_num":30,"vertical_num":140}})";

// Objects are created with a RectTransform from the start, which is what makes the cast in the
// icon placement test valid.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, std::make_unique<RectTransform>());
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

class NativeAdvertTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // HostCalls posts to the name "ClientIdeMessage", so a receiver must exist before a test
        // sends anything.
        MakeReceiver();
    }

    // Builds the canvas by hand with the parts that the tests read. The panel ends up hidden, so a
    // later IsShowing() can be true only because a message opened it.
    ADCanvasInfo* MakeNativeCanvas() {
        GameObject* root = GameObject::Create("ADCanvasInfo", std::make_unique<RectTransform>());
        auto* canvas = root->AddComponent<ADCanvasInfo>();
        GameObject* panel = Child(root, "Panel");
        canvas->panel = panel;
        canvas->titleText = Child(panel, "Title")->AddComponent<Text>();
        canvas->descText = Child(panel, "Desc")->AddComponent<Text>();
        canvas->sourceText = Child(panel, "Source")->AddComponent<Text>();
        canvas->clickText = Child(panel, "Click")->AddComponent<Text>();
        canvas->closeButton = Child(panel, "Close");
        panel->SetActive(false);
        return canvas;
    }
    // Smaller than the native canvas: one icon object with a title, also hidden until a message
    // shows it.
    ADCanvasIconInfo* MakeIconCanvas() {
        GameObject* root = GameObject::Create("ADCanvasIconInfo", std::make_unique<RectTransform>());
        auto* canvas = root->AddComponent<ADCanvasIconInfo>();
        GameObject* icon = Child(root, "Icon");
        canvas->icon = icon;
        canvas->titleText = Child(icon, "Title")->AddComponent<Text>();
        icon->SetActive(false);
        return canvas;
    }
    // Runs one frame after posting, so the message has been handled when this returns.
    static void HostCalls(const std::string& method, const std::string& argument = "") {
        HostBridge::Post("ClientIdeMessage", method, argument);
        Frames(1);
    }
};

// Follows one record from the host's text to the visible labels, then checks nested lists, numbers
// and flags in the parsed data, including ones that have no label.
TEST_F(NativeAdvertTest, ANativeAdvertRecordReachesTheCanvas) {
    ADCanvasInfo* canvas = MakeNativeCanvas();
    HostCalls("callNaviteData", kAdvert);
    EXPECT_TRUE(Debug::Contains("接受到调用命令================>"));
    ASSERT_TRUE(canvas->IsShowing());
    EXPECT_EQ(canvas->titleText->text, "萌宠乐园");
    EXPECT_EQ(canvas->descText->text, "快来领养小猫咪");
    EXPECT_EQ(canvas->clickText->text, "立即下载");
    const PavoNaviteAdData& data = canvas->data();
    ASSERT_EQ(data.adList.size(), 1u);
    EXPECT_EQ(data.adList[0].imgUrlList, std::vector<std::string>{"https://ads.example/1.png"});
    EXPECT_EQ(data.adList[0].videoRatio, std::vector<std::string>{"16:9"});
    EXPECT_EQ(data.adList[0].creativeType, 2);
    EXPECT_TRUE(data.config.closeBgBtn);
    EXPECT_EQ(data.icon.horizontal, "right");
    EXPECT_EQ(data.icon.vertical_num, 140);

    // Closing this way works here because the record's "closeBgBtn" is true.
    canvas->BackgroundClicked();  // the host allows closing by the background
    EXPECT_FALSE(canvas->IsShowing());
    // Shown again first, so that hideNavite has an open panel to close.
    HostCalls("callNaviteData", kAdvert);
    HostCalls("hideNavite");
    EXPECT_FALSE(canvas->IsShowing());
}

// Both canvases first get a good advert. Each bad text must then log a failure and leave the shown
// panel, title and data alone, instead of blanking them.
TEST_F(NativeAdvertTest, TextThatIsNotANativeAdvertRecordIsLoggedAndChangesNothing) {
    // Includes a record wrapped in an array, which is refused: the top level has to be the object
    // itself.
    const std::vector<std::string> garbage = {
        "",
        "not json",
        "[]",
        "[{\"adList\":[]}]",
        "\"adList\"",
        "42",
        "null",
        "{\"adList\":",
        std::string(5000, '[') + std::string(5000, ']'),
        "\xff\xfe{}",
    };
    ADCanvasInfo* canvas = MakeNativeCanvas();
    ADCanvasIconInfo* icons = MakeIconCanvas();
    HostCalls("callNaviteData", kAdvert);
    HostCalls("callIconNaviteData", kAdvert);
    for (const std::string& text : garbage) {
        SCOPED_TRACE(text.substr(0, 40));
        // Cleared for each text, so the failure lines found below belong to this round.
        Debug::Clear();
        HostCalls("callNaviteData", text);
        EXPECT_TRUE(Debug::Contains("原生加载失败"));
        HostCalls("callIconNaviteData", text);
        EXPECT_TRUE(Debug::Contains("原生ICON加载失败"));
        EXPECT_TRUE(canvas->IsShowing());
        EXPECT_EQ(canvas->titleText->text, "萌宠乐园");
        EXPECT_EQ(canvas->data().adList.at(0).adId, "a1");
        EXPECT_TRUE(icons->IsIconShown());
        EXPECT_EQ(icons->titleText->text, "萌宠乐园");
    }
    // A record whose fields have the wrong types keeps nothing of them.
    Debug::Clear();
    // This is a JSON object, so it is accepted as a record and no failure is logged, although each
    // of its fields has the wrong type.
    HostCalls("callNaviteData", R"({"adList":"many","code":"0","config":[1]})");
    EXPECT_FALSE(Debug::Contains("原生加载失败"));
    EXPECT_TRUE(canvas->IsShowing());
    // With no usable advert in the record, the native canvas keeps the title it had. The icon
    // canvas differs: a record without adverts empties its title.
    EXPECT_EQ(canvas->titleText->text, "萌宠乐园");
}

// Messages that arrive before any advert canvas exists, the hide requests included, must not fail;
// they only log a request for the prefab.
TEST_F(NativeAdvertTest, WithoutCanvasesTheMessagesAskForTheAdvertPrefab) {
    HostCalls("callNaviteData", kAdvert);
    HostCalls("callIconNaviteData", kAdvert);
    HostCalls("hideNavite");
    HostCalls("hideIconNavite");
    HostCalls("IconSetActive", "true");
    const std::vector<std::string> lines = Debug::Lines();
    // Whole lines are compared, so the two texts are counted apart. Five messages give three lines
    // of one and two of the other.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "请添加广告预制体"), 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "请添加ICON广告预制体"), 2);
}

TEST_F(NativeAdvertTest, OnlyTheExactTextTrueShowsTheIcon) {
    ADCanvasIconInfo* icons = MakeIconCanvas();
    struct Case {
        const char* text;
        bool shown;
    };
    // A "true" comes before each other text, so the icon is showing when that text arrives and the
    // check proves that the text hid it. Case matters and spaces are not trimmed: " true" hides
    // the icon.
    for (const Case& c : {Case{"true", true}, Case{"True", false}, Case{"true", true}, Case{"TRUE", false},
                          Case{"true", true}, Case{" true", false}, Case{"true", true}, Case{"1", false},
                          Case{"true", true}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        HostCalls("IconSetActive", c.text);
        EXPECT_EQ(icons->IsIconShown(), c.shown);
    }
}

// The side names choose the anchor corner and the two numbers are distances inward from that
// corner.
TEST_F(NativeAdvertTest, TheIconAdvertSitsWhereTheHostAsksAndLeavesWhenHidden) {
    ADCanvasIconInfo* icons = MakeIconCanvas();
    HostCalls("callIconNaviteData", kAdvert);
    ASSERT_TRUE(icons->IsIconShown());
    auto* rt = static_cast<RectTransform*>(icons->icon->transform());
    EXPECT_EQ(rt->anchorMin, (Vector2{1, 1}));
    // From the right and top edges inward is negative on both axes, so 30 and 140 become (-30,
    // -140).
    EXPECT_EQ(rt->anchoredPosition, (Vector2{-30, -140}));
    EXPECT_EQ(icons->titleText->text, "萌宠乐园");

    // Gives no distances and no adverts: both distances fall back to 24, positive from the left
    // bottom corner, and the title left by the earlier advert is emptied.
    HostCalls("callIconNaviteData", R"({"icon":{"horizontal":"left","vertical":"bottom"}})");
    EXPECT_EQ(rt->anchorMin, (Vector2{0, 0}));
    EXPECT_EQ(rt->anchoredPosition, (Vector2{24, 24}));
    EXPECT_EQ(icons->titleText->text, "");

    HostCalls("hideIconNavite");
    EXPECT_FALSE(icons->IsIconShown());
    // Once hidden, the canvas holds no advert data.
    EXPECT_TRUE(icons->data().adList.empty());
}

}  // namespace

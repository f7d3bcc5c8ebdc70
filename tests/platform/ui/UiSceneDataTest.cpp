/*
 * Builds a UI from a JSON scene and checks that layout, component fields, object references and
 * click handlers arrive as written. SetUp points the resource root at a new temporary folder; Load
 * writes the scene there, validates it, registers it and enters it. The test then looks objects up
 * by path and compares their screen rectangles, scrolls the list and taps the button.
 */
#include <filesystem>
#include <fstream>
#include <stdlib.h>

#include "UiFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// A scene file in a scratch assets folder, loaded as the game loads scenes.
class UiSceneDataTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterUiTypes();
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "cs_ui_XXXXXX").string();
        // mkdtemp replaces the X characters in place, so root can be taken from the string only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "scenes");
        Resources::SetAssetsRoot(root);
        // Load uses one fixed scene name, so data cached under an earlier root must not answer for
        // the new folder.
        SceneLoader::ClearCache();
    }
    void TearDown() override {
        // The root is reset before its folder disappears. The error code overload below keeps a
        // failed removal from throwing out of the teardown.
        Resources::SetAssetsRoot({});
        SceneLoader::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        UiTest::TearDown();
    }
    void Load(const std::string& json) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Validate reads it.
        std::ofstream(root / "scenes" / "Probe.json") << json;
        auto errors = SceneLoader::Validate(SceneLoader::SceneFile("Probe"));
        // Non-fatal, so one run reports every validation error. The ASSERT below leaves only Load,
        // not the calling test.
        for (auto& e : errors) ADD_FAILURE() << e;
        SceneManager::AddToBuild("Probe", SceneLoader::Builder(SceneLoader::SceneFile("Probe")));
        ASSERT_TRUE(SceneManager::LoadSceneNow("Probe"));
    }
    std::filesystem::path root;
};

TEST_F(UiSceneDataTest, AUiBuiltFromSceneDataIsLaidOutAndWired) {
    Load(R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [20, 40], "offsetMax": [-20, -40]},
         "components": [{"type": "Image", "color": [1, 1, 1, 0.5]}],
         "children": [
           {"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 80]},
            "components": [{"type": "Text", "text": "你确定?", "alignment": "MiddleCenter", "fontSize": 36}]},
           {"name": "ButtonNo", "rect": {"anchoredPosition": [0, -100], "sizeDelta": [200, 90]},
            "components": [{"type": "Image"}, {"type": "Button", "transition": "Scale",
              "onClick": [{"target": "@Canvas/Panel", "method": "SetActive", "arg": false}]}]},
           {"name": "List", "rect": {"sizeDelta": [300, 200]},
            "components": [{"type": "ScrollRect", "content": "@Canvas/Panel/List/Viewport/Content",
                            "viewport": "@Canvas/Panel/List/Viewport", "horizontal": false}],
            "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 600]}}]}]}
         ]}
      ]}
    ]})");
    GameObject* panel = GameObject::Find("Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    Rect r = RT(panel)->ScreenRect();
    // The screen is 576 x 1024: insets of 20 and 40 on both sides leave 536 x 944. The title hangs
    // from the panel's top at 984, so it starts at 984 - 80 = 904.
    EXPECT_EQ(r, (platform::Rect{20, 40, 536, 944}));
    Rect title = RT(GameObject::Find("Canvas/Panel/Title"))->ScreenRect();
    EXPECT_EQ(title, (platform::Rect{20, 904, 536, 80}));
    auto* text = GameObject::Find("Canvas/Panel/Title")->GetComponent<Text>();
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
    auto* scroll = GameObject::Find("Canvas/Panel/List")->GetComponent<ScrollRect>();
    // The content path in the JSON must have become a live reference, since it is dereferenced
    // below.
    ASSERT_TRUE(scroll->content);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    // The content is 600 high in a view of 200, so the end is at 400.
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 400, 1e-3f);
    // The scene's click handler runs on a tap.
    Frames(1);
    // The insets are symmetric, so the panel's centre is the screen's and this is the button's
    // centre. The list comes later and overlaps the button's upper part, but it has no graphic
    // that could take the tap.
    Tap(At(0, -100));
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace

#include "platform/render/fastpaths/UploadAhead.h"

#include <gtest/gtest.h>

#include <cstring>

// Here rather than beside the renderer's tests: the scenes it reads have
// labels and images, which live a floor above the renderer.
#include "platform/render/SceneFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace rendertest;

namespace {

// A shop scene: a world sprite and quad, a canvas with an icon and a label,
// and pictures that the first frame does not draw (an object that is not
// active, a disabled image).
struct Shop {
    std::shared_ptr<Texture2D> back = Solid(64, 64, {0.2f, 0.4f, 0.8f, 1});
    std::shared_ptr<Texture2D> icon = Solid(40, 40, {1, 0.5f, 0, 1});
    std::shared_ptr<Texture2D> hidden = Solid(30, 30, {1, 0, 1, 1});
    std::shared_ptr<Texture2D> off = Solid(20, 20, {0, 1, 1, 1});
    const Texture* quad = nullptr;

    static GameObject* Box(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        auto* go = GameObject::Create(name, std::make_unique<RectTransform>());
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return go;
    }

    void Build() {
        GameObject::Create("Back")->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(back, {}, {0.5f, 0.5f}, 32);
        GameObject* q = WorldQuad("Quad", {2, 2, 0}, 1, 1, {1, 1, 0});
        quad = q->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture().get();
        GameObject* canvas = GameObject::Create("Canvas", std::make_unique<RectTransform>());
        canvas->AddComponent<Canvas>();
        Box("Icon", canvas, {-100, 300}, {80, 80})->AddComponent<Image>()->sprite = Sprite::Create(icon);
        auto* label = Box("Label", canvas, {0, -300}, {300, 80})->AddComponent<Text>();
        label->text = "金币 200";
        label->fontSize = 40;
        GameObject* h = Box("Hidden", canvas, {100, 0}, {60, 60});
        h->AddComponent<Image>()->sprite = Sprite::Create(hidden);
        h->SetActive(false);
        auto* o = Box("Off", canvas, {-100, 0}, {60, 60})->AddComponent<Image>();
        o->sprite = Sprite::Create(off);
        o->SetEnabled(false);
    }
};

class UploadAheadTest : public RenderTest {
protected:
    void TearDown() override {
        RenderSystem::Uninstall();
        RenderTest::TearDown();
    }
    // Starts on an empty scene, then loads the shop at the end of a frame.
    void LoadShop(bool drawEveryFrame) {
        RenderSystem::Install(drawEveryFrame);
        SceneManager::AddToBuild("Empty", [](Scene&) {});
        SceneManager::AddToBuild("Shop", [this](Scene&) { shop.Build(); });
        ASSERT_TRUE(SceneManager::LoadSceneNow("Empty"));
        Frames(1);
        ASSERT_TRUE(SceneManager::LoadScene("Shop"));
        Frames(1);  // the frame that loads it
        ASSERT_EQ(SceneManager::ActiveSceneName(), "Shop");
    }
    static bool Uploaded(const Texture* t) { return t && t->backendData != nullptr; }
    Shop shop;
};

}  // namespace

// Drawing every frame, the frame that loads a scene uploads what its first
// frame will draw (the label's picture made on the way), and only that; the
// first frame then uploads nothing and shows what it showed when it did the
// uploads itself.
TEST_F(UploadAheadTest, TheLoadFrameUploadsWhatTheFirstFrameDraws) {
    std::vector<uint8_t> firstFrame[2];
    for (bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "uploaded ahead" : "uploaded when drawn");
        World::Reset();
        SceneManager::ClearBuild();
        backend = RenderBackend::CreateHeadless();
        backend->settings.uploadScenesAhead = ahead;
        shop = Shop{};
        LoadShop(true);
        EXPECT_EQ(Uploaded(shop.back.get()), ahead);
        EXPECT_EQ(Uploaded(shop.quad), ahead);
        EXPECT_EQ(Uploaded(shop.icon.get()), ahead);
        EXPECT_FALSE(Uploaded(shop.hidden.get()));
        EXPECT_FALSE(Uploaded(shop.off.get()));
        backend->stats.Reset();
        Frames(1);
        EXPECT_EQ(backend->stats.uploads == 0, ahead);
        auto shot = backend->Capture();
        firstFrame[ahead ? 0 : 1].assign(shot->bytes(), shot->bytes() + 576 * 1024 * 4);
    }
    EXPECT_TRUE(firstFrame[0] == firstFrame[1]);
}

// Headless runs that draw only on demand may never draw the scene: its load
// uploads nothing.
TEST_F(UploadAheadTest, ALoadThatIsNotDrawnUploadsNothing) {
    LoadShop(false);
    EXPECT_FALSE(Uploaded(shop.back.get()));
    EXPECT_FALSE(Uploaded(shop.icon.get()));
}

// The pictures are those the screen's cameras would draw: a layer a camera
// leaves out is left out too.
TEST_F(UploadAheadTest, OnlyTheLayersACameraDrawsAreUploaded) {
    Shop s;
    s.Build();
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->transform()->localPosition = {0, 0, -10};
    camera->cullingMask = ~(1 << 3);
    GameObject::Find("Back")->layer = 3;
    EXPECT_GT(UploadAhead::Upload(World::Get().activeScene(), *backend), 0);
    EXPECT_FALSE(Uploaded(s.back.get()));
    EXPECT_TRUE(Uploaded(s.quad));
    EXPECT_TRUE(Uploaded(s.icon.get()));
}

// The ready-made controllers under assets/animations do what the screens
// rely on: pop-ups are fully open or closed in time and move without being
// scaled or faded, the transition covers the screen before the scene load at
// 1.3 s and uncovers the next scene.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/data/AssetLoaders.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class ShippedAnimationsTest : public testsupport::WorldTest {
protected:
    static GameObject* Child(GameObject* parent, const char* name) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static Animator* AnimatorOn(GameObject* go, const char* controller) {
        auto* a = go->AddComponent<Animator>();
        a->SetController(AnimatorController::Load(controller));
        EXPECT_TRUE(a->controller) << controller;
        return a;
    }
    static void Run(float s) { MainLoop::RunFor(s); }
};

// The shared pop-up as the prefabs lay it out: a stretched root with a
// CanvasGroup, the ink Dim and the AnimationHolder with its panel and a label.
// The body rests off the centre, so that coming back to the layout's place is
// told apart from coming back to zero.
struct PopUp {
    GameObject* root = nullptr;
    CanvasGroup* group = nullptr;
    Image* dim = nullptr;
    RectTransform* body = nullptr;
    Animator* animator = nullptr;
    static constexpr float kRestY = 26;
};

class ShippedPopUpTest : public ShippedAnimationsTest {
protected:
    static RectTransform* Box(const char* name, GameObject* parent, Vector2 size, bool stretch = false) {
        auto* go = GameObject::Create(name, std::make_unique<RectTransform>());
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = static_cast<RectTransform*>(go->transform());
        if (stretch) rt->Stretch();
        else rt->sizeDelta = size;
        return rt;
    }
    PopUp Make(bool withArt) {
        auto* canvas = GameObject::Create("Canvas", std::make_unique<RectTransform>());
        canvas->AddComponent<Canvas>();
        PopUp p;
        p.root = Box("PopUpDialog", canvas, {}, true)->gameObject();
        p.group = p.root->AddComponent<CanvasGroup>();
        p.dim = Box("Dim", p.root, {}, true)->gameObject()->AddComponent<Image>();
        p.dim->color = {0.357f, 0.227f, 0.294f, 0.549f};
        p.body = Box("AnimationHolder", p.root, {480, 460});
        p.body->anchoredPosition = {0, PopUp::kRestY};
        if (withArt) {
            auto* panel = Box("Body", p.body->gameObject(), {}, true)->gameObject()->AddComponent<Image>();
            panel->sprite = AssetLoaders::Load<Sprite>("art/ui/panel_dialog.svg", {480, 460});
            auto* label = Box("Text", panel->gameObject(), {384, 190})->gameObject()->AddComponent<Text>();
            label->text = "你确定?";
            label->fontSize = 30;
            label->alignment = TextAnchor::MiddleCenter;
        }
        p.animator = AnimatorOn(p.root, "animations/popup.json");
        return p;
    }
    static float Offset(const PopUp& p) { return p.body->anchoredPosition.y - PopUp::kRestY; }
};

// Opening and closing only move the body: it is never scaled nor faded, so
// the software renderer blits its pictures as they are.
TEST_F(ShippedPopUpTest, OpensFromOffTheScreenWithAnOvershootAndComesToRestExactly) {
    PopUp p = Make(false);
    p.animator->SetBool("IsOpen", true);
    MainLoop::Tick(1.0f / 60);
    EXPECT_GT(p.body->anchoredPosition.y, 512.0f);    // it is coming in over the top edge
    EXPECT_LT(p.dim->color.a, 0.2f);                  // and the backdrop only starts to darken
    float lowest = Offset(p);
    for (int i = 0; i < 30; ++i) {
        MainLoop::Tick(1.0f / 60);
        lowest = std::min(lowest, Offset(p));
        ASSERT_FLOAT_EQ(p.body->localScale.x, 1.0f) << "frame " << i;
        ASSERT_FLOAT_EQ(p.group->alpha, 1.0f) << "frame " << i;
    }
    EXPECT_LT(lowest, -10.0f);  // it drops past its place before it settles
    EXPECT_GT(lowest, -60.0f);  // by a bounce, not a fall
    EXPECT_FLOAT_EQ(p.body->anchoredPosition.y, PopUp::kRestY);
    EXPECT_FLOAT_EQ(p.body->anchoredPosition.x, 0.0f);
    EXPECT_NEAR(p.dim->color.a, 0.55f, 0.002f);  // the prefabs' ink at 55 %
}

TEST_F(ShippedPopUpTest, IsGoneBeforeItIsHiddenAndOpensAgainFromTheTop) {
    PopUp p = Make(false);
    p.animator->SetBool("IsOpen", true);
    Run(0.5f);
    p.animator->SetBool("IsOpen", false);
    for (int i = 0; i < 11; ++i) {  // MenuManager hides the pop-up 0.2 s after IsOpen goes false
        MainLoop::Tick(1.0f / 60);
        ASSERT_FLOAT_EQ(p.body->localScale.x, 1.0f) << "frame " << i;
        ASSERT_FLOAT_EQ(p.group->alpha, 1.0f) << "frame " << i;
    }
    EXPECT_LT(p.body->anchoredPosition.y + 230, -512.0f);  // below the bottom edge
    EXPECT_FLOAT_EQ(p.dim->color.a, 0.0f);
    // Shown again, it comes from the top once more and rests where the layout put it.
    p.root->SetActive(false);
    p.root->SetActive(true);
    p.animator->SetBool("IsOpen", true);
    MainLoop::Tick(1.0f / 60);
    EXPECT_GT(Offset(p), 500.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(p.body->anchoredPosition.y, PopUp::kRestY);
}

// What the renderer is asked for while the real panel art and a label move:
// plain blits only, from the first frame to the last, and no scaled copies
// to build.
TEST_F(ShippedPopUpTest, EveryFrameOfTheOpeningAndTheClosingIsPlainBlits) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    RegisterRenderTypes();
    RenderBackend* backend = RenderBackend::CreateHeadless();
    ASSERT_NE(backend, nullptr);
    PopUp p = Make(true);
    auto frame = [&] {
        MainLoop::Tick(1.0f / 60);
        RenderSystem::RenderFrame();
    };
    p.animator->SetBool("IsOpen", true);
    frame();
    backend->stats.Reset();
    for (int i = 0; i < 30; ++i) frame();
    const RenderStats opening = backend->stats;
    p.animator->SetBool("IsOpen", false);
    backend->stats.Reset();
    for (int i = 0; i < 11; ++i) frame();
    const RenderStats closing = backend->stats;
    RenderBackend::Shutdown();
    EXPECT_GT(opening.copies, 30);  // the panel and its label were drawn
    EXPECT_GT(closing.copies, 5);
    for (const RenderStats& s : {opening, closing}) {
        EXPECT_EQ(s.scaledCopies, 0);
        EXPECT_EQ(s.resamples, 0);
        EXPECT_EQ(s.geometry, 0);
    }
}

TEST_F(ShippedAnimationsTest, TransitionCoversBeforeTheLoadAndTheNextSceneUncovers) {
    auto* transition = GameObject::Create("Transition");
    auto* cover = Child(transition, "Cover");
    auto* group = cover->AddComponent<CanvasGroup>();
    cover->transform()->localPosition = {0, 0, 0};
    auto* a = AnimatorOn(transition, "animations/transition.json");
    // A fresh scene starts uncovering by itself.
    Run(0.9f);
    EXPECT_FALSE(cover->activeSelf());
    a->Play("Transition");
    Run(0.1f);
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_GT(cover->transform()->localPosition.y, 1.0f);  // still coming down
    Run(1.1f);  // 1.2 s: the load happens at 1.3 s
    EXPECT_NEAR(cover->transform()->localPosition.y, 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    a->Play("TransitionReverse");
    Run(0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Run(0.8f);
    EXPECT_FALSE(cover->activeSelf());
}

TEST_F(ShippedAnimationsTest, ScrollHolderSlidesFromBelowWhereverTheLayoutPutsIt) {
    auto* holder = GameObject::Create("ScrollHolder");
    holder->AddComponent<CanvasGroup>();
    holder->transform()->localPosition = {0, 120, 0};
    auto* a = AnimatorOn(holder, "animations/scroll_holder.json");
    a->SetTrigger("show");
    MainLoop::Tick(1.0f / 60);
    EXPECT_LT(holder->transform()->localPosition.y, -100.0f);
    Run(0.5f);
    EXPECT_NEAR(holder->transform()->localPosition.y, 120.0f, 1e-3);
    a->SetTrigger("show");  // a second category replays the slide
    MainLoop::Tick(1.0f / 60);
    EXPECT_LT(holder->transform()->localPosition.y, -100.0f);
}

TEST_F(ShippedAnimationsTest, ChosenPictureComesToTheMiddleAndTheOthersFlyAwayAndHide) {
    auto* frame = GameObject::Create("Frame3");
    frame->transform()->localPosition = {-135, -170, 0};
    auto* other = GameObject::Create("Frame1");
    auto* a3 = AnimatorOn(frame, "animations/picture_frame_3.json");
    auto* a1 = AnimatorOn(other, "animations/picture_frame_1.json");
    a3->Play("PictureChoose3");
    a1->Play("PictureFlyAway1");
    Run(0.7f);
    EXPECT_NEAR(frame->transform()->localPosition.x, 0.0f, 1e-3);
    EXPECT_NEAR(frame->transform()->localPosition.y, 0.0f, 1e-3);
    EXPECT_GT(frame->transform()->localScale.x, 1.5f);
    EXPECT_FALSE(other->activeSelf());
}

}  // namespace

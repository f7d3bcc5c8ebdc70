// The ready-made controllers under assets/animations do what the screens
// rely on: pop-ups are fully open or closed in time, the transition covers
// the screen before the scene load at 1.3 s and uncovers the next scene.
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/ui/CanvasGroup.h"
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

TEST_F(ShippedAnimationsTest, PopUpOpensWithAnOvershootAndIsClosedBeforeItIsHidden) {
    auto* popup = GameObject::Create("PopUpDialog");
    auto* group = popup->AddComponent<CanvasGroup>();
    auto* body = Child(popup, "AnimationHolder");
    auto* a = AnimatorOn(popup, "animations/popup.json");
    a->SetBool("IsOpen", true);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        MainLoop::Tick(1.0f / 60);
        peak = std::max(peak, body->transform()->localScale.x);
    }
    EXPECT_GT(peak, 1.02f);  // it pops past full size
    EXPECT_FLOAT_EQ(body->transform()->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    a->SetBool("IsOpen", false);
    Run(0.2f);  // the dialog is hidden 0.2 s after IsOpen goes false
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_NEAR(body->transform()->localScale.x, 0.6f, 1e-4);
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

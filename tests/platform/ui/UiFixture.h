#pragma once
// A canvas at the logical resolution, pointer routing installed, and helpers
// to build boxes and to press, move and release the pointer frame by frame.
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace uitest {

class UiTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        platform::EventSystem::Install();
        platform::EventSystem::Reset();
        canvasObject = platform::GameObject::Create("Canvas", std::make_unique<platform::RectTransform>());
        canvas = canvasObject->AddComponent<platform::Canvas>();
    }
    void TearDown() override {
        platform::EventSystem::Reset();
        WorldTest::TearDown();
    }

    // A centred-anchor rectangle at `pos` (canvas units from the parent's
    // centre) with a plain image (a raycast target) unless `withGraphic` is false.
    platform::GameObject* MakeRect(const std::string& name, platform::GameObject* parent, platform::Vector2 pos,
                               platform::Vector2 size, bool withGraphic = true) {
        auto* go = platform::GameObject::Create(name, std::make_unique<platform::RectTransform>());
        go->transform()->SetParent((parent ? parent : canvasObject)->transform(), false);
        auto* rt = RT(go);
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        if (withGraphic) go->AddComponent<platform::Image>();
        return go;
    }
    static platform::RectTransform* RT(platform::GameObject* go) {
        return static_cast<platform::RectTransform*>(go->transform());
    }
    // Screen point of a canvas point given from the screen's centre.
    static platform::Vector2 At(float x, float y) { return {288 + x, 512 + y}; }

    static void Press(platform::Vector2 p) {
        platform::Input::PointerDown(p);
        Frames(1);
    }
    static void MoveTo(platform::Vector2 p) {
        platform::Input::PointerMove(p);
        Frames(1);
    }
    static void Release(platform::Vector2 p) {
        platform::Input::PointerUp(p);
        Frames(1);
    }
    // The mouse at `p`, the wheel turned by `notches` (y up, x right), one frame.
    static void Wheel(platform::Vector2 p, platform::Vector2 notches) {
        platform::Input::PointerMove(p);
        platform::Input::Wheel(notches);
        Frames(1);
    }
    static void Tap(platform::Vector2 p) {
        Press(p);
        Release(p);
    }

    platform::GameObject* canvasObject = nullptr;
    platform::Canvas* canvas = nullptr;
};

}  // namespace uitest

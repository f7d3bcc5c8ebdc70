#pragma once
// A tool and zones on plain objects (world units), with "Canvas/TopLimit"
// high above, driven by physics steps of exactly one fixed step each.
#include <memory>
#include <string>
#include <vector>

#include "makeup/ItemDrag.h"
#include "makeup/TargetConditionBase.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/PointerEventData.h"
#include "support/WorldFixture.h"

namespace testsupport {

class DragTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        platform::Physics2D::Reset();
        platform::Physics2D::Install();
    }
    void TearDown() override {
        platform::Physics2D::Reset();
        WorldTest::TearDown();
    }

    static void Steps(int n) {
        // 0.02 seconds per tick, so 50 steps make one second of game time.
        for (int i = 0; i < n; ++i) platform::MainLoop::Tick(0.02f);
    }

    // Returns the canvas, not the limit, because a pulled-out tool is reparented to the canvas and
    // tests compare against it.
    static platform::GameObject* TopLimit(float y = 50) {
        auto* canvas = platform::GameObject::Create("Canvas");
        auto* limit = platform::GameObject::Create("TopLimit");
        limit->transform()->SetParent(canvas->transform(), false);
        limit->transform()->localPosition = {0, y, 0};
        return canvas;
    }

    // A tool far from every zone.
    static ItemDrag* Tool(const std::string& name = "Tool") {
        auto* go = platform::GameObject::Create(name);
        go->transform()->localPosition = {100, 0, 0};
        auto* box = go->AddComponent<platform::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {0.5f, 0.5f};
        go->AddComponent<platform::Rigidbody2D>();
        // Added last, when the collider and body it works with are already on the object.
        return go->AddComponent<ItemDrag>();
    }

    // The zone reaches 0.5 from its centre and the tool 0.25, so they touch when the centres are
    // less than 0.75 apart on both axes.
    template <class Rule>
    static Rule* Zone(const std::string& name, platform::Vector3 at) {
        auto* go = platform::GameObject::Create(name);
        go->transform()->localPosition = at;
        go->AddComponent<platform::BoxCollider2D>()->size = {1, 1};
        return go->AddComponent<Rule>();
    }

    // The order of calls sets the index that GetCurrentTargetIndex reports. The zone needs its
    // collider first.
    static void Target(ItemDrag* tool, TargetConditionBase* zone) {
        tool->targets.push_back(zone->template GetComponent<platform::Collider2D>());
    }
    static void MoveTo(ItemDrag* tool, platform::Vector3 at) { tool->transform()->localPosition = at; }

    // An event at (x, y), pressed there too (a drag that set off in no
    // particular direction).
    static platform::PointerEventData At(float x, float y) {
        platform::PointerEventData e;
        e.position = e.pressPosition = {x, y};
        return e;
    }

    // Counts how often an event is raised.
    static std::shared_ptr<int> Counter(platform::SceneEvent& event) {
        // The listener shares ownership of the count, so it stays valid however long the event
        // lives.
        auto n = std::make_shared<int>(0);
        event.AddListener([n] { ++*n; });
        return n;
    }
};

}  // namespace testsupport

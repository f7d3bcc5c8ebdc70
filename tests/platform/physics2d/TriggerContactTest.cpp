/*
 * Checks how 2D colliders start and end contacts, using probe components that write each enter and
 * exit message to one shared log. A test places a trigger item with a body and a zone without one,
 * runs a fixed step and compares the log, clearing it before the next change so that each
 * expectation covers one phase. Other tests call the shape and point queries directly. Contacts
 * and the log are global state, so they are reset around every fixture test and between the cases
 * of a table.
 */
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Registry.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PhysicsTypes.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// Every probe appends here, so the order of entries is the order in which messages were delivered,
// and the expectations compare that order too.
std::vector<std::string> g_log;

// Writes "<object> enter <other object>" for every contact message it gets.
class ContactProbe : public Component {
public:
    CS_COMPONENT(ContactProbe)
    void OnTriggerEnter2D(Collider2D* other) override { g_log.push_back(gameObject()->name + " enter " + other->gameObject()->name); }
    void OnTriggerExit2D(Collider2D* other) override { g_log.push_back(gameObject()->name + " exit " + other->gameObject()->name); }
};

class TriggerContactTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Contacts live in static state that would otherwise carry over from one test to the next.
        Physics2D::Reset();
        g_log.clear();
    }
    void TearDown() override {
        Physics2D::Reset();
        WorldTest::TearDown();
    }
    // One tick of exactly one fixed step.
    static void Step() { MainLoop::Tick(0.02f); }

    // A draggable item: trigger box with a kinematic body.
    static GameObject* Item(const std::string& name, Vector3 at) {
        auto* go = GameObject::Create(name);
        go->transform()->localPosition = at;
        go->AddComponent<BoxCollider2D>()->isTrigger = true;
        // A contact needs a body on at least one side. The zones have none, so without this the
        // item would never meet them.
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<ContactProbe>();
        return go;
    }
    // A static zone: circle, no body.
    static GameObject* Zone(const std::string& name, Vector3 at, float radius = 0.5f) {
        auto* go = GameObject::Create(name);
        go->transform()->localPosition = at;
        // The zone's collider is not marked as a trigger here; the item's box being one is enough
        // for both sides to get messages.
        go->AddComponent<CircleCollider2D>()->radius = radius;
        go->AddComponent<ContactProbe>();
        return go;
    }
    using Log = std::vector<std::string>;
};

TEST_F(TriggerContactTest, ContactStartsOnceAndEndsWhenApart) {
    auto* item = Item("Item", {5, 0, 0});
    Zone("Zone", {0, 0, 0});
    Step();
    EXPECT_TRUE(g_log.empty());
    item->transform()->localPosition = {0.6f, 0, 0};  // box half 0.5 + circle 0.5 reach to 1.0
    Step();
    // The overlap is unchanged in this second step, so it must not send the enter messages again.
    Step();
    EXPECT_EQ(g_log, (Log{"Item enter Zone", "Zone enter Item"}));
    g_log.clear();
    // At 1.2 the centres are further apart than the reach of 1.0, so this step ends the contact,
    // with one exit for each side.
    item->transform()->localPosition = {1.2f, 0, 0};
    Step();
    EXPECT_EQ(g_log, (Log{"Item exit Zone", "Zone exit Item"}));
}

TEST_F(TriggerContactTest, ContactsAreFoundOnlyAtFixedSteps) {
    auto* item = Item("Item", {0, 0, 0});
    Zone("Zone", {0, 0, 0});
    // The shapes overlap from the start, but 0.01 s is half a fixed step. The next tick brings the
    // sum to 0.02 s and the contact is found then, giving one message per side.
    MainLoop::Tick(0.01f);  // no fixed step yet
    EXPECT_TRUE(g_log.empty());
    MainLoop::Tick(0.01f);
    EXPECT_EQ(g_log.size(), 2u);
    EXPECT_TRUE(Physics2D::IsTouching(item->GetComponent<Collider2D>(), GameObject::Find("Zone")->GetComponent<Collider2D>()));
}

TEST_F(TriggerContactTest, DisabledColliderEndsItsContactAtTheNextStepAndComesBack) {
    auto* item = Item("Item", {0, 0, 0});
    auto* zone = Zone("Zone", {0.2f, 0, 0});
    Step();
    g_log.clear();
    zone->GetComponent<Collider2D>()->SetEnabled(false);
    // A zone that finishes raises its event right after disabling itself:
    // the item must still be attached then, so the exit waits for the step.
    EXPECT_TRUE(g_log.empty());
    Step();
    EXPECT_EQ(g_log, (Log{"Item exit Zone", "Zone exit Item"}));
    g_log.clear();
    // The exit was reported in the step before, so a further step with the zone still disabled
    // stays silent.
    Step();
    EXPECT_TRUE(g_log.empty());
    // Nothing has moved, so enabling the collider again is enough to start a new contact.
    zone->GetComponent<Collider2D>()->SetEnabled(true);
    Step();
    EXPECT_EQ(g_log, (Log{"Item enter Zone", "Zone enter Item"}));
    (void)item;
}

TEST_F(TriggerContactTest, BodyTakenOutOfTheSimulationLeavesAndStaysOut) {
    auto* item = Item("Item", {0, 0, 0});
    Zone("Zone", {0, 0, 0});
    Step();
    g_log.clear();
    // The collider itself stays enabled; taking its body out of the simulation is what ends the
    // contact.
    item->GetComponent<Rigidbody2D>()->simulated = false;
    Step();
    EXPECT_EQ(g_log, (Log{"Item exit Zone", "Zone exit Item"}));
    g_log.clear();
    // The item still overlaps the zone after this move, so silence shows that the body is left
    // out, not that the shapes are apart.
    item->transform()->localPosition = {0.1f, 0, 0};
    Step();
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), GameObject::Find("Zone")->GetComponent<Collider2D>());
}

TEST_F(TriggerContactTest, HiddenObjectEndsItsContacts) {
    Item("Item", {0, 0, 0});
    auto* zone = Zone("Zone", {0, 0, 0});
    Step();
    g_log.clear();
    zone->SetActive(false);
    Step();
    // The hidden zone's own probe still gets its exit message, unlike that of a destroyed zone.
    EXPECT_EQ(g_log, (Log{"Item exit Zone", "Zone exit Item"}));
}

TEST_F(TriggerContactTest, DestroyedColliderReportsItsExitToTheSurvivorAtOnce) {
    Item("Item", {0, 0, 0});
    auto* zone = Zone("Zone", {0, 0, 0});
    Step();
    g_log.clear();
    Object::Destroy(zone);
    // Destruction waits for the end of the frame, so the exit comes from the removal itself and
    // needs no later step. The zone's probe is gone with its object, which leaves a single entry.
    Step();  // destroyed at the end of this frame
    EXPECT_EQ(g_log, (Log{"Item exit Zone"}));
    g_log.clear();
    Step();
    EXPECT_TRUE(g_log.empty());
    // No pair may stay behind that still refers to the destroyed collider.
    EXPECT_EQ(Physics2D::ContactCount(), 0);
}

TEST_F(TriggerContactTest, WhoMeetsWhom) {
    // A pair is expected to touch when at least one side has a simulated body, the two do not
    // share one, and at least one is a trigger. With sameBody set, the single body sits on the
    // root and aBody and bBody are not used.
    struct Case {
        const char* what;
        bool aBody, bBody, aTrigger, bTrigger, sameBody, bodySimulated;
        bool touch;
    } cases[] = {
        {"two static colliders never meet", false, false, true, true, false, true, false},
        {"a moving body meets a static trigger", true, false, false, true, false, true, true},
        {"two solid colliders send no trigger messages", true, false, false, false, false, true, false},
        {"two bodies meet", true, true, true, false, false, true, true},
        {"colliders of one body ignore each other", true, true, true, true, true, true, false},
        {"a body out of the simulation meets nothing", true, false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        World::Reset();
        Physics2D::Reset();
        g_log.clear();
        auto* root = GameObject::Create("Root");
        if (c.sameBody) {
            auto* rb = root->AddComponent<Rigidbody2D>();
            rb->simulated = c.bodySimulated;
        }
        // Both boxes stay at the origin and overlap fully, so the rules about bodies and triggers
        // alone decide the result.
        auto make = [&](const char* name, bool body, bool trigger) {
            auto* go = GameObject::Create(name);
            if (c.sameBody) go->transform()->SetParent(root->transform());
            go->AddComponent<BoxCollider2D>()->isTrigger = trigger;
            if (body && !c.sameBody) go->AddComponent<Rigidbody2D>()->simulated = c.bodySimulated;
            go->AddComponent<ContactProbe>();
        };
        make("A", c.aBody, c.aTrigger);
        make("B", c.bBody, c.bTrigger);
        Step();
        EXPECT_EQ(!g_log.empty(), c.touch) << c.what;
    }
}

TEST_F(TriggerContactTest, ShapesFollowScaleRotationAndOffset) {
    // The half extents are measured along the box's own axes, before the turn by `angle`.
    auto box = [](Vector2 c, Vector2 half, float angle) {
        WorldShape2D s;
        s.center = c;
        s.halfExtents = half;
        s.angleDegrees = angle;
        return s;
    };
    auto circle = [](Vector2 c, float r) {
        WorldShape2D s;
        s.kind = WorldShape2D::Kind::Circle;
        s.center = c;
        s.radius = r;
        return s;
    };
    // The turned square's corner reaches 1.414, past the other box's side at 1.3. The thin boxes
    // side by side are 1.414 apart across their length against a combined thickness of 0.2,
    // although their upright bounds overlap. The circle near the corner is 0.85 from (1, 1), just
    // over its radius of 0.8.
    struct Case {
        const char* what;
        WorldShape2D a, b;
        bool overlap;
    } cases[] = {
        {"boxes apart along x", box({0, 0}, {1, 1}, 0), box({2.1f, 0}, {1, 1}, 0), false},
        {"a box turned 45 degrees reaches its corner out", box({0, 0}, {1, 1}, 45), box({2.3f, 0}, {1, 1}, 0), true},
        {"thin turned boxes crossing like an X", box({0, 0}, {3, 0.1f}, 45), box({0, 0}, {3, 0.1f}, -45), true},
        {"thin turned boxes side by side", box({0, 0}, {3, 0.1f}, 45), box({1, -1}, {3, 0.1f}, 45), false},
        {"circle near a box corner but outside", circle({1.6f, 1.6f}, 0.8f), box({0, 0}, {1, 1}, 0), false},
        {"circle touching a box side", circle({1.7f, 0}, 0.8f), box({0, 0}, {1, 1}, 0), true},
        {"circles", circle({0, 0}, 1), circle({1.9f, 0}, 1), true},
    };
    for (const Case& c : cases) EXPECT_EQ(Physics2D::ShapesOverlap(c.a, c.b), c.overlap) << c.what;

    auto* parent = GameObject::Create("Parent");
    parent->transform()->localScale = {2, 2, 1};
    parent->transform()->localPosition = {10, 0, 0};
    auto* child = GameObject::Create("Child");
    // Passing false keeps the child's local values, so it takes on the parent's position (10, 0)
    // and scale of 2.
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* b = child->AddComponent<BoxCollider2D>();
    b->size = {4, 1};
    b->offset = {1, 0};  // turned with the object: one local unit up, scaled by 2
    WorldShape2D s = b->GetWorldShape();
    EXPECT_NEAR(s.center.x, 10, 1e-4);
    EXPECT_NEAR(s.center.y, 2, 1e-4);
    // Half of 4 x 1 is 2 x 0.5, doubled by the scale to 4 x 1. The long side stays in x here
    // because the turn is held separately in the angle.
    EXPECT_NEAR(s.halfExtents.x, 4, 1e-4);
    EXPECT_NEAR(s.halfExtents.y, 1, 1e-4);
    EXPECT_TRUE(b->OverlapPoint({10.5f, 5.5f}));   // inside the upright 2 x 8 box around (10, 2)
    // If the turn were ignored, the box would reach from x = 6 to 14 and contain this point;
    // upright it ends at x = 11.
    EXPECT_FALSE(b->OverlapPoint({12.5f, 2.0f}));
}

TEST_F(TriggerContactTest, PointQueryPrefersTheNewestAndSkipsDisabledColliders) {
    auto* a = Zone("A", {0, 0, 0}, 1);
    auto* b = Zone("B", {0.5f, 0, 0}, 1);
    // The point lies inside both circles, 0.4 from A's centre and 0.1 from B's, and B wins as the
    // one created later.
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0})->gameObject(), b);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.4f, 0}).size(), 2u);
    b->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0})->gameObject(), a);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

// This needs no world or physics state, so it does not use the fixture.
TEST(PhysicsTypes, RegistersTheComponents) {
    RegisterPhysicsTypes();
    for (const char* name : {"BoxCollider2D", "CircleCollider2D", "Rigidbody2D"}) EXPECT_TRUE(Registry::HasType(name)) << name;
}

}  // namespace

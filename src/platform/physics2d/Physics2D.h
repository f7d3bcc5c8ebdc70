#pragma once
// Physics2D: the trigger-contact step and point queries.
//
// At every fixed step (the MainLoop Physics phase) it finds the overlapping
// pairs of colliders in the simulation where at least one side is a trigger
// and at least one side moves with a simulated body (on its object or a
// parent), and colliders of one body never meet each other. A pair that
// starts touching sends OnTriggerEnter2D(other) to every component of both
// objects; a pair that stops (apart, disabled, hidden, body out of the
// simulation) sends OnTriggerExit2D(other) the same way. Exits come before
// enters within a step.
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Collider2D;

class Physics2D {
public:
    // Adds the Physics phase hook (done by the first collider and by
    // RegisterPhysicsTypes; calling it again is harmless).
    static void Install();
    // One contact step; the hook calls it, tests may too.
    static void Step();
    // Forgets every contact without reporting (tests, world resets).
    static void Reset();

    // The collider in the simulation containing the world point, the one
    // created last when several do (nullptr when none).
    static Collider2D* OverlapPoint(Vector2 worldPoint);
    // All of them, in creation order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);

    // The colliders touching `collider` since the last step.
    static std::vector<Collider2D*> GetContacts(const Collider2D* collider);
    static bool IsTouching(const Collider2D* a, const Collider2D* b);
    static int ContactCount();

    // Shape tests, exposed for their own tests.
    static bool ShapesOverlap(const struct WorldShape2D& a, const struct WorldShape2D& b);
    static bool ShapeContains(const struct WorldShape2D& s, Vector2 p);

    // ---- used by Collider2D ----
    static void Register(Collider2D* c);
    static void Unregister(Collider2D* c);
    static void ColliderDestroyed(Collider2D* c);
};

}  // namespace platform

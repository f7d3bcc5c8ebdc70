#pragma once
// Collider2D: the base of the 2D trigger shapes. Its shape lives in the
// object's local space (offset and size or radius) and follows the
// Transform's world position, lossy scale and z rotation.
//
// Contacts are worked out by Physics2D at every fixed step. Disabling a
// collider (SetEnabled), hiding its object or taking its body out of the
// simulation ends its contacts at the next fixed step, with exits to both
// sides; destroying it ends them at once, with the exit to the survivor.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/WorldPointerTarget.h"

namespace platform {

class Rigidbody2D;

// A collider's shape in world space: an oriented box or a circle.
struct WorldShape2D {
    enum class Kind { Box, Circle } kind = Kind::Box;
    Vector2 center{};
    Vector2 halfExtents{};  // box
    float angleDegrees = 0;  // box, counter-clockwise
    float radius = 0;       // circle
};

class Collider2D : public Component, public WorldPointerTarget {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset{};

    void Reflect(Fields& f) override;

    // The body this collider moves with: the first Rigidbody2D on its object
    // or a parent; nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // Enabled, on an object active in the hierarchy, and not attached to a
    // body that is out of the simulation.
    bool IsInSimulation() const;

    virtual WorldShape2D GetWorldShape() const = 0;
    bool OverlapPoint(Vector2 worldPoint) const;
    bool Overlaps(const Collider2D& other) const;

    // WorldPointerTarget.
    bool ContainsWorldPoint(Vector2 worldPoint) const override { return IsInSimulation() && OverlapPoint(worldPoint); }
    Vector2 WorldCenter() const override { return GetWorldShape().center; }

    void OnDestroy() override;

protected:
    // Centre of the shape in world space and the object's world scale and angle.
    Vector2 WorldCenterOf(Vector2 localOffset) const;
};

}  // namespace platform

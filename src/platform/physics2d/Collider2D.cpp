/*
 * Ties a collider's lifetime to the Physics2D list and answers simulation and shape questions from
 * its current state. Construction registers the raw pointer and the destructor removes it, while
 * OnDestroy ends the contacts so that the other side hears of it. The shape tests go through
 * GetWorldShape, which the derived classes supply.
 */
#include "platform/physics2d/Collider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace platform {

Collider2D::Collider2D() {
    wantsUpdate = false;
    Physics2D::Register(this);
}

// A copy has its own address, so it must register too or Step and the point queries would miss it.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), WorldPointerTarget(other), isTrigger(other.isTrigger), offset(other.offset) {
    Physics2D::Register(this);
}

Collider2D::~Collider2D() { Physics2D::Unregister(this); }

void Collider2D::Reflect(Fields& f) {
    f.Field("isTrigger", isTrigger);
    f.Field("offset", offset);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::IsInSimulation() const {
    if (!enabled() || !gameObject() || !gameObject()->activeInHierarchy()) return false;
    Rigidbody2D* body = attachedRigidbody();
    // No body means a static collider, which still takes part.
    return !body || body->simulated;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const { return Physics2D::ShapeContains(GetWorldShape(), worldPoint); }

bool Collider2D::Overlaps(const Collider2D& other) const {
    return Physics2D::ShapesOverlap(GetWorldShape(), other.GetWorldShape());
}

void Collider2D::OnDestroy() { Physics2D::ColliderDestroyed(this); }

Vector2 Collider2D::WorldCenterOf(Vector2 localOffset) const {
    Transform* t = transform();
    if (!t) return localOffset;
    return t->TransformPoint(Vector3(localOffset.x, localOffset.y, 0)).xy();
}

}  // namespace platform

/*
 * Finds which 2D colliders touch and tells their objects when that changes. Colliders enter a
 * shared list on construction; each Step gathers the shapes of those in the simulation, tests them
 * in pairs and compares the result with the contacts stored before. The differences become exit
 * and enter messages, sent through Report and Deliver. Handlers may destroy colliders along the
 * way, so contacts hold references that are checked again before each message. Point queries test
 * current shapes, while contact queries read the stored result.
 */
#include "platform/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace platform {
namespace {

// The references read as null once their collider is gone, so a contact kept across handler calls
// can be tested before use.
struct Contact {
    Ref<Collider2D> a, b;
};
using PairKey = std::pair<uint64_t, uint64_t>;

// The smaller id goes first, so a pair has one key whichever way round it is given: ids 7 and 3
// both make (3, 7).
PairKey KeyOf(const Collider2D* a, const Collider2D* b) {
    uint64_t x = a->GetInstanceID(), y = b->GetInstanceID();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

struct State {
    std::vector<Collider2D*> colliders;  // creation order
    std::map<PairKey, Contact> contacts;
    bool installed = false;
};
// Built on the first call, so a collider constructed during static initialisation finds the list
// ready.
State& S() {
    static State s;
    return s;
}

// Sends a contact message to every component of `target`'s object, while
// both colliders live (a handler may destroy either at once).
void Deliver(Collider2D* target, Collider2D* other, void (Component::*message)(Collider2D*), const char* what) {
    if (!target || !other || !target->gameObject()) return;
    Ref<Collider2D> keepTarget(target), keepOther(other);
    std::vector<RefBase> comps;
    // A snapshot, because a handler may add or remove components while the messages go out. One
    // that is destroyed meanwhile reads as null below and is skipped.
    for (auto& c : target->gameObject()->components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        if (!keepTarget || !keepOther) return;
        auto* c = static_cast<Component*>(r.GetObject());
        if (!c) continue;
        MainLoop::Guard(what, [&] { (c->*message)(other); });
    }
}

void Report(const Contact& contact, void (Component::*message)(Collider2D*), const char* what) {
    Collider2D* a = contact.a.get();
    Collider2D* b = contact.b.get();
    if (!a || !b) return;
    Deliver(a, b, message, what);
    // Read again, since the handlers just run may have destroyed either collider.
    a = contact.a.get();
    b = contact.b.get();
    if (a && b) Deliver(b, a, message, what);
}

// Separating-axis test of two shapes projected on `axis` (unit length).
void Project(const WorldShape2D& s, Vector2 axis, float& lo, float& hi) {
    float c = Vector2::Dot(s.center, axis);
    float r;
    if (s.kind == WorldShape2D::Kind::Circle) {
        r = s.radius;
    } else {
        float rad = s.angleDegrees * kDeg2Rad;
        Vector2 ux{std::cos(rad), std::sin(rad)}, uy{-std::sin(rad), std::cos(rad)};
        // Half the box's length along the axis. Half extents (2, 1) at angle 0 give 2 on the x
        // axis and about 2.12 on the diagonal.
        r = std::fabs(Vector2::Dot(ux, axis)) * s.halfExtents.x + std::fabs(Vector2::Dot(uy, axis)) * s.halfExtents.y;
    }
    lo = c - r;
    hi = c + r;
}

// Two rectangles are apart exactly when their projections leave a gap along one of their side
// directions, so four axes settle it. The comparisons are strict, so boxes that only touch count
// as overlapping.
bool BoxesOverlap(const WorldShape2D& a, const WorldShape2D& b) {
    for (const WorldShape2D* s : {&a, &b}) {
        float rad = s->angleDegrees * kDeg2Rad;
        Vector2 axes[2] = {{std::cos(rad), std::sin(rad)}, {-std::sin(rad), std::cos(rad)}};
        for (Vector2 axis : axes) {
            float alo, ahi, blo, bhi;
            Project(a, axis, alo, ahi);
            Project(b, axis, blo, bhi);
            if (ahi < blo || bhi < alo) return false;
        }
    }
    return true;
}

// The point of the box nearest to `p`, worked out in the box's own frame.
Vector2 ClosestPointOnBox(const WorldShape2D& box, Vector2 p) {
    float rad = box.angleDegrees * kDeg2Rad;
    Vector2 ux{std::cos(rad), std::sin(rad)}, uy{-std::sin(rad), std::cos(rad)};
    Vector2 d = p - box.center;
    // Clamping leaves a point inside the box where it is. For an upright box at the origin with
    // half extents (2, 1), the point (5, 0.5) goes to (2, 0.5).
    float lx = Mathf::Clamp(Vector2::Dot(d, ux), -box.halfExtents.x, box.halfExtents.x);
    float ly = Mathf::Clamp(Vector2::Dot(d, uy), -box.halfExtents.y, box.halfExtents.y);
    return box.center + ux * lx + uy * ly;
}

}  // namespace

void Physics2D::Install() {
    S().installed = true;
    MainLoop::AddHook(FramePhase::Physics, "Physics2D", [] { Physics2D::Step(); });
}

void Physics2D::Register(Collider2D* c) {
    if (!S().installed) Install();
    S().colliders.push_back(c);
}

// Runs from the destructor and sends no message. It also sweeps out contacts with a reference that
// already reads null.
void Physics2D::Unregister(Collider2D* c) {
    auto& v = S().colliders;
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
    auto& m = S().contacts;
    for (auto it = m.begin(); it != m.end();) {
        if (it->second.a.get() == c || it->second.b.get() == c || !it->second.a || !it->second.b)
            it = m.erase(it);
        else
            ++it;
    }
}

// The contacts leave the map before any handler runs, so a handler that destroys another collider
// cannot upset the loop over it. The destroyed collider gets no message, and neither does a
// survivor that is itself waiting to be destroyed.
void Physics2D::ColliderDestroyed(Collider2D* c) {
    std::vector<Contact> ended;
    auto& m = S().contacts;
    for (auto it = m.begin(); it != m.end();) {
        if (it->second.a.get() == c || it->second.b.get() == c) {
            ended.push_back(it->second);
            it = m.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& contact : ended) {
        Collider2D* other = contact.a.get() == c ? contact.b.get() : contact.a.get();
        if (other && other->gameObject() && !other->gameObject()->IsDestroyPending() && !other->IsDestroyPending())
            Deliver(other, c, &Component::OnTriggerExit2D, "OnTriggerExit2D");
    }
}

// Pairs still touching count as new at the next step and send their enter again.
void Physics2D::Reset() { S().contacts.clear(); }

void Physics2D::Step() {
    struct Entry {
        Collider2D* collider;
        Rigidbody2D* body;
        WorldShape2D shape;
    };
    std::vector<Entry> live;
    // Body and shape are taken once per collider here, so the pair loop works on one consistent
    // picture. No handler runs until the pairing is done, which keeps the raw pointers valid.
    for (Collider2D* c : S().colliders) {
        if (!c->IsInSimulation()) continue;
        live.push_back({c, c->attachedRigidbody(), c->GetWorldShape()});
    }

    std::map<PairKey, Contact> now;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            const Entry& a = live[i];
            const Entry& b = live[j];
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            bool aMoves = a.body && a.body->IsMoving();
            bool bMoves = b.body && b.body->IsMoving();
            if (!aMoves && !bMoves) continue;
            if (a.body && a.body == b.body) continue;
            if (!ShapesOverlap(a.shape, b.shape)) continue;
            now.emplace(KeyOf(a.collider, b.collider), Contact{a.collider, b.collider});
        }
    }

    std::vector<Contact> exits, enters;
    for (auto& [key, contact] : S().contacts)
        if (!now.count(key)) exits.push_back(contact);
    for (auto& [key, contact] : now)
        if (!S().contacts.count(key)) enters.push_back(contact);
    // Stored before any message goes out, so a handler that asks for contacts sees this step's
    // result and one that destroys a collider removes its pairs from the new map.
    S().contacts = std::move(now);

    for (auto& contact : exits) Report(contact, &Component::OnTriggerExit2D, "OnTriggerExit2D");
    for (auto& contact : enters) {
        // An earlier handler in this step may have ended this pair already.
        if (!contact.a || !contact.b) continue;
        // The pair can have left the map while both references still resolve. An enter sent then
        // would come after the pair had ended.
        if (!S().contacts.count(KeyOf(contact.a.get(), contact.b.get()))) continue;
        Report(contact, &Component::OnTriggerEnter2D, "OnTriggerEnter2D");
    }
}

bool Physics2D::ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b) {
    using K = WorldShape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        // Squared lengths avoid a square root: radii 1 and 2 with centres 3 apart compare 9 with 9
        // and touch.
        float r = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() <= r * r;
    }
    if (a.kind == K::Box && b.kind == K::Box) return BoxesOverlap(a, b);
    const WorldShape2D& box = a.kind == K::Box ? a : b;
    const WorldShape2D& circle = a.kind == K::Box ? b : a;
    // A circle centre inside the box is its own nearest point, so the distance is zero and the
    // shapes overlap.
    Vector2 q = ClosestPointOnBox(box, circle.center);
    return (q - circle.center).SqrMagnitude() <= circle.radius * circle.radius;
}

bool Physics2D::ShapeContains(const WorldShape2D& s, Vector2 p) {
    if (s.kind == WorldShape2D::Kind::Circle) return (p - s.center).SqrMagnitude() <= s.radius * s.radius;
    float rad = s.angleDegrees * kDeg2Rad;
    Vector2 d = p - s.center;
    // The point is turned into the box's own frame. With half extents (2, 1) at 90 degrees, the
    // offset (0, 1.5) becomes about (1.5, 0) and lies inside.
    float lx = Vector2::Dot(d, {std::cos(rad), std::sin(rad)});
    float ly = Vector2::Dot(d, {-std::sin(rad), std::cos(rad)});
    return std::fabs(lx) <= s.halfExtents.x && std::fabs(ly) <= s.halfExtents.y;
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    auto all = OverlapPointAll(worldPoint);
    // The list is in creation order, so the last hit is the newest collider.
    return all.empty() ? nullptr : all.back();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : S().colliders)
        if (c->IsInSimulation() && c->OverlapPoint(worldPoint)) out.push_back(c);
    return out;
}

std::vector<Collider2D*> Physics2D::GetContacts(const Collider2D* collider) {
    std::vector<Collider2D*> out;
    // Results follow the order of the pair keys, and movement since the last step does not show.
    for (auto& [key, contact] : S().contacts) {
        if (contact.a.get() == collider && contact.b) out.push_back(contact.b.get());
        else if (contact.b.get() == collider && contact.a) out.push_back(contact.a.get());
    }
    return out;
}

bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) {
    if (!a || !b) return false;
    return S().contacts.count(KeyOf(a, b)) > 0;
}

int Physics2D::ContactCount() { return static_cast<int>(S().contacts.size()); }

}  // namespace platform

/*
 * Computes world placement from local values and maintains the object tree. Nothing is cached
 * here: position, rotation and lossyScale walk up the parents on each call, so a changed ancestor
 * takes effect at once. The setters go the other way, turning a world value into a local one
 * through the parent. SetParent joins both halves: it moves the object between child lists or
 * scene roots, then restores its world placement if asked.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <charconv>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

Transform::Transform(const Transform& other)
    : Component(other), localPosition(other.localPosition), localRotation(other.localRotation),
      localScale(other.localScale) {}

void Transform::Reflect(Fields& f) {
    f.Field("position", localPosition);
    Vector3 euler = localRotation.eulerAngles();
    Vector3 before = euler;
    f.Field("rotation", euler);
    // Written back only if reading changed the angles, so an untouched rotation loses no precision
    // on a trip through Euler angles.
    if (f.IsReading() && !(euler == before)) localRotation = Quaternion::Euler(euler);
    f.Field("scale", localScale);
}

Vector3 Transform::position() const {
    Vector3 local = EffectiveLocalPosition();
    return parent_ ? parent_->TransformPoint(local) : local;
}

void Transform::SetPosition(Vector3 world) {
    SetEffectiveLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(Quaternion world) {
    localRotation = parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

// Scale comes first, then rotation, then offset: with scale 2, no rotation and position x 10,
// local x 3 becomes 16. InverseTransformPoint undoes these steps in reverse.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = rotation() * Vector3::Scale(lossyScale(), local);
    return position() + p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 d = rotation().Inverse() * (world - position());
    Vector3 s = lossyScale();
    // An axis scaled to zero has no inverse; its coordinate becomes 0 rather than infinity.
    auto inv = [](float v) { return v != 0 ? 1.0f / v : 0.0f; };
    return {d.x * inv(s.x), d.y * inv(s.y), d.z * inv(s.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Starts at the new parent itself, so parenting an object to itself is refused too.
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return;  // would make a cycle
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    // Read before the links change, as these values depend on the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        World::Get().RemoveRoot(go);
    }
    Scene* scene = go->scene();
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        World::Get().AddRoot(go, scene);
    }
    if (worldPositionStays) {
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 2 under a parent of scale 4 gives local 0.5. A zero parent scale cannot be
        // divided out, so the world scale is then used as the local one.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        SetPosition(worldPos);
    }
    bool nowActive = go->activeInHierarchy();
    if (wasActive != nowActive) World::Get().ActivationChanged(go, nowActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Takes one segment per turn: "PopUps/[1]/Title" goes to the child named PopUps, then to its
// second child, then to Title. Empty segments are skipped, an empty path gives this transform, and
// a segment without a match ends the search with null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (seg.empty()) continue;
        const Transform* next = nullptr;
        if (seg.size() > 2 && seg.front() == '[' && seg.back() == ']') {
            int n = -1;
            auto digits = seg.substr(1, seg.size() - 2);
            auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            // The whole text between the brackets must be a number; "[1x]" finds nothing, as
            // bracketed segments are not tried as names.
            if (r.ec == std::errc() && r.ptr == digits.data() + digits.size()) next = cur->GetChild(n);
        } else {
            for (Transform* c : cur->children_)
                if (c->gameObject()->name == seg) {
                    next = c;
                    break;
                }
        }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
        auto it = std::find(list->begin(), list->end(), this);
        return it == list->end() ? 0 : static_cast<int>(it - list->begin());
    }
    Scene* s = gameObject()->scene();
    if (!s) return 0;
    auto it = std::find(s->roots.begin(), s->roots.end(), gameObject());
    return it == s->roots.end() ? 0 : static_cast<int>(it - s->roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the removal, so the index is the final position: moving A to 2 in A, B, C
        // leaves B, C and then puts A last. Larger indexes also mean last, which SetAsLastSibling
        // relies on.
        int i = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + i, item);
    };
    if (parent_) {
        move(parent_->children_, this);
    } else if (Scene* s = gameObject()->scene()) {
        move(s->roots, gameObject());
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

std::string Transform::Path() const {
    std::string p = gameObject()->name;
    for (const Transform* t = parent_; t; t = t->parent_) p = t->gameObject()->name + "/" + p;
    return p;
}

}  // namespace platform

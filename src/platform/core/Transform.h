#pragma once
// Transform: position, rotation and scale relative to the parent, and the
// place of the object in the tree (children in order).
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Transform : public Component {
public:
    CS_COMPONENT(Transform)
    Transform() { wantsUpdate = false; }
    // A copy is detached: Instantiate rebuilds the tree.
    Transform(const Transform& other);

    Vector3 localPosition{};
    Quaternion localRotation{};
    Vector3 localScale{1, 1, 1};

    void Reflect(Fields& f) override;

    // World space.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 lossyScale() const;
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDelta) { localRotation = localRotation * Quaternion::Euler(eulerDelta); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 dir) const { return rotation() * dir; }

    // Tree.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Slash path below this object ("PopUps/PopUpDialog"); "[N]" stands for
    // child number N. Inactive objects are found too.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // "Canvas/PopUps/PopUpDialog" from the scene root.
    std::string Path() const;

protected:
    // The local position the world transform uses; a RectTransform derives
    // it from anchors and its parent's rectangle.
    virtual Vector3 EffectiveLocalPosition() const { return localPosition; }
    virtual void SetEffectiveLocalPosition(Vector3 p) { localPosition = p; }
    friend class GameObject;
    friend class World;

private:
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace platform

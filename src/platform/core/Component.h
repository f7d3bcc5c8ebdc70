#pragma once
// Component: behaviour attached to a GameObject, driven by the frame loop.
#include <memory>
#include <string>

#include "platform/core/Fields.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
struct Collision2DContact;
class Collider2D;
struct PointerEventData;

// Declares the registered type name and the copy used by Instantiate.
// Put it in the public part of every concrete component class.
#define CS_COMPONENT(ClassName)                                                                  \
    const char* TypeName() const override { return #ClassName; }                                 \
    std::unique_ptr<::platform::Component> CloneComponent() const override {                     \
        return std::unique_ptr<::platform::Component>(new ClassName(*this));                     \
    }

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    virtual const char* TypeName() const = 0;
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // Fields set by scene data; see Fields.h.
    virtual void Reflect(Fields&) {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // Behaviour switch: OnEnable/OnDisable follow enabled && active in hierarchy.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Timed routines (coroutines). The routine's first steps run at once,
    // inside this call; it ends when it returns, is stopped, or this
    // component's object is destroyed or deactivated.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Lifecycle, called by the frame loop.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // 2D trigger contacts (physics).
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    // A press on this object's collider (world objects, not UI).
    virtual void OnMouseDown() {}

    // Whether this component overrides the per-frame callbacks; lets the
    // frame loop skip the others. Set by the component's constructor when it
    // has none (optional optimisation).
    bool wantsUpdate = true;

protected:
    friend class GameObject;
    friend class World;

private:
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
};

}  // namespace platform

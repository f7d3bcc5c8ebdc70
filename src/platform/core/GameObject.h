#pragma once
// GameObject: a named node of the scene tree with a Transform, components
// and children (through its Transform), in order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

class GameObject : public Object {
public:
    // Creates a root object in the active scene (or in the scene being
    // built). The world owns it; Destroy() ends it. `transform` lets UI
    // objects start with a RectTransform.
    static GameObject* Create(std::string name = "GameObject", std::unique_ptr<Transform> transform = nullptr);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    int layer = 0;
    std::string tag;

    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AddComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponentByTypeName(std::string_view typeName) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A root object of a loaded scene (the persistent ones included), found
    // by name; with a slash path ("Canvas/PopUps/PopUpDialog") the rest is
    // searched below it. Inactive roots are found too: scenes keep pop-ups
    // hidden until they are needed.
    static GameObject* Find(std::string_view pathOrName);

    // Keeps the object (a root) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* root);

private:
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    friend class World;
    friend class Transform;
    friend class Component;
    void RemoveComponentNow(Component* c);

    Transform* transform_ = nullptr;  // also components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    Scene* scene_ = nullptr;  // for roots; children use their root's
};

// Deep copy of `original` and everything under it. References inside the
// copied tree (fields, event targets) point to the copy afterwards.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
template <class T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr, bool worldPositionStays = false) {
    GameObject* copy = Instantiate(originalComponent->gameObject(), parent, worldPositionStays);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

// ---- templates needing both classes -------------------------------------

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (auto* t = transform_->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < transform_->childCount(); ++i)
        for (auto* t : transform_->GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}
template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class P>
P* Registry::ConvertObject(Object* o) {
    if (!o) return nullptr;
    if (auto* p = dynamic_cast<P*>(o)) return p;
    if constexpr (std::is_same_v<P, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
        return nullptr;
    } else {
        if (auto* go = dynamic_cast<GameObject*>(o)) return go->GetComponent<P>();
        if (auto* c = dynamic_cast<Component*>(o)) return c->GetComponent<P>();
        return nullptr;
    }
}

}  // namespace platform

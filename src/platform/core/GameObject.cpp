/*
 * Builds objects, owns their components and answers questions about the tree they sit in. Slot 0
 * of the component list holds the Transform for the object's whole life, and parent links run
 * through it. Changes to activity, components and roots are passed on to the World.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

// The Transform is linked by hand, not through AddComponent, so the World gets no ComponentAdded
// call for it.
GameObject::GameObject(std::string n, std::unique_ptr<Transform> t) : Object(std::move(n)) {
    if (!t) t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go first (their destructors end their routines), then the
    // Transform they may still read.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, std::unique_ptr<Transform> transform) {
    return World::Get().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform))));
}

// One inactive ancestor is enough to make the object inactive.
bool GameObject::activeInHierarchy() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool was = activeInHierarchy();
    activeSelf_ = value;
    bool now = activeInHierarchy();
    // Compares the effective state, not the flag: switching on a child under an inactive parent
    // gives false before and after, so nothing is announced.
    if (was != now) World::Get().ActivationChanged(this, now);
}

// Only the root's scene_ counts, so a child follows its root without being updated.
Scene* GameObject::scene() const { return transform_->root()->gameObject()->scene_; }

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // Comes last, so the World sees a component that already has its object and its place in the
    // list.
    World::Get().ComponentAdded(raw);
    return raw;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (auto& c : components_)
        if (typeName == c->TypeName()) return c.get();
    return nullptr;
}

void GameObject::RemoveComponentNow(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    // The first slot is skipped because transform_ points into it; an unknown component is
    // ignored.
    if (it != components_.end() && it != components_.begin()) components_.erase(it);
}

// "Canvas/PopUps/PopUpDialog" splits into root "Canvas" and rest "PopUps/PopUpDialog". If one
// "Canvas" lacks the rest, the search goes on to the next root of that name, with the active scene
// before the persistent one.
GameObject* GameObject::Find(std::string_view pathOrName) {
    size_t slash = pathOrName.find('/');
    std::string_view first = pathOrName.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : pathOrName.substr(slash + 1);
    World& w = World::Get();
    for (Scene* s : {&w.activeScene(), &w.persistentScene()}) {
        for (GameObject* root : s->roots) {
            if (root->name != first || root->IsDestroyPending()) continue;
            if (rest.empty()) return root;
            if (Transform* t = root->transform()->Find(rest)) return t->gameObject();
        }
    }
    return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // Given a child, this moves its whole tree, since only roots are listed in a scene.
    GameObject* root = go->transform()->root()->gameObject();
    World& w = World::Get();
    if (root->scene_ == &w.persistentScene()) return;
    w.RemoveRoot(root);
    w.AddRoot(root, &w.persistentScene());
}

}  // namespace platform

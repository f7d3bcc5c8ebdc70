/*
 * Copies a game object with its components and children, then makes the copy self-contained.
 * CopyTree clones the tree and fills a map from each original to its copy; RefRemapper then goes
 * through the cloned components and swaps references by that map. The two passes can't be merged,
 * since a component may refer to an object that is cloned after it. Instantiate runs both between
 * BeginBuild and EndBuild, and attaches the copy to its parent last.
 */
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/World.h"

namespace platform {
namespace {

// Points references into the original tree at the matching copies; values
// and references outside the tree stay as they are.
class RefRemapper final : public Fields {
public:
    explicit RefRemapper(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}

    void Value(std::string_view, bool&) override {}
    void Value(std::string_view, int&) override {}
    void Value(std::string_view, float&) override {}
    void Value(std::string_view, std::string&) override {}
    void Value(std::string_view, Vector2&) override {}
    void Value(std::string_view, Vector3&) override {}
    void Value(std::string_view, Color&) override {}
    void Value(std::string_view, Rect&) override {}
    void EnumValue(std::string_view, int&, std::span<const std::string_view>) override {}
    void AssetValue(std::string_view, std::shared_ptr<Asset>&, std::type_index) override {}
    void Reference(std::string_view, RefBase& ref, const RefTarget&) override { Remap(ref); }
    // A persistent call can point into the tree twice, as its target and as an object argument, so
    // both are remapped.
    void EventValue(std::string_view, SceneEvent& event) override {
        for (auto& call : event.persistent) {
            Remap(call.target);
            if (auto* r = std::get_if<RefBase>(&call.argument)) Remap(*r);
        }
    }
    bool BeginRecord(std::string_view) override { return true; }
    void EndRecord() override {}
    bool BeginList(std::string_view, size_t&) override { return true; }
    void BeginElement(size_t) override {}
    void EndElement() override {}
    void EndList() override {}

private:
    // An empty reference, or one whose target is gone, gives null here. Null is not a key in the
    // map, so such a reference stays as it was.
    void Remap(RefBase& ref) {
        auto it = map_.find(ref.GetObject());
        if (it != map_.end()) ref.SetObject(it->second);
    }
    // Held by reference, so the map must outlive the remapper.
    const std::unordered_map<const Object*, Object*>& map_;
};

// Recursive, parent before children. Adds to both `map` and `copies`, which the caller shares
// across the whole tree.
GameObject* CopyTree(const GameObject* src, std::unordered_map<const Object*, Object*>& map,
                     std::vector<Component*>& copies) {
    auto t = src->transform()->CloneComponent();
    // The cast relies on a Transform's clone being a Transform. Ownership moves on into Create, so
    // the object starts with the cloned transform.
    std::unique_ptr<Transform> tr(static_cast<Transform*>(t.release()));
    GameObject* dst = GameObject::Create(src->name, std::move(tr));
    dst->layer = src->layer;
    dst->tag = src->tag;
    if (!src->activeSelf()) dst->SetActive(false);
    map[src] = dst;
    map[src->transform()] = dst->transform();
    copies.push_back(dst->transform());
    const auto& comps = src->components();
    // Starts at 1 because slot 0 is the transform, already cloned and mapped above.
    for (size_t i = 1; i < comps.size(); ++i) {
        auto c = comps[i]->CloneComponent();
        // Must come before the std::move below, which leaves `c` empty.
        map[comps[i].get()] = c.get();
        copies.push_back(dst->AddComponent(std::move(c)));
    }
    for (Transform* child : src->transform()->children()) {
        GameObject* cc = CopyTree(child->gameObject(), map, copies);
        // False because the cloned local values are already relative to the parent.
        cc->transform()->SetParent(dst->transform(), false);
    }
    return dst;
}
}  // namespace

// Without a parent the copy goes to the active scene and keeps the original's local values: an
// original at local (1, 0, 0) under a parent at (5, 0, 0) gives a root copy at (1, 0, 0), not (6,
// 0, 0).
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    World& w = World::Get();
    Scene* scene = parent ? parent->gameObject()->scene() : &w.activeScene();
    std::unordered_map<const Object*, Object*> map;
    std::vector<Component*> copies;
    w.BeginBuild(scene);
    GameObject* copy = CopyTree(original, map, copies);
    RefRemapper remap(map);
    for (Component* c : copies) c->Reflect(remap);
    if (parent) {
        if (worldPositionStays) {
            // The copy has no parent yet, so its local values are its world values. In the example
            // above it gets (6, 0, 0) here, and SetParent is then asked to keep that place.
            copy->transform()->localPosition = original->transform()->position();
            copy->transform()->localRotation = original->transform()->rotation();
            copy->transform()->localScale = original->transform()->lossyScale();
        }
        copy->transform()->SetParent(parent, worldPositionStays);
    }
    w.EndBuild();
    return copy;
}

}  // namespace platform

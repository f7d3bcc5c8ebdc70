#pragma once
// Inside the scene loader: the object tree a scene or prefab file describes,
// with prefab instances expanded and their overrides attached, before any
// GameObject exists. The same tree serves the start-up check (a dry run that
// creates no objects) and the real build; references resolve against it in
// both, so a check that passes means the build resolves too.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace platform {

class Component;
class GameObject;
class Transform;

namespace scenedata {

struct ObjectSpec;

// Where "@path" references of a piece of JSON resolve: the scene's roots, or
// one prefab's root (named as in its own file).
struct Scope {
    std::vector<ObjectSpec*> roots;
    std::string prefabRootName;  // empty for a scene
};

// One JSON object of field values, with where it was written.
struct FieldLayer {
    Json::Value fields;
    std::string file;
    const Scope* scope = nullptr;
};

struct ComponentSpec {
    std::string type;
    bool enabled = true;
    std::vector<FieldLayer> layers;  // the declaration first, then overrides in order
    Component* live = nullptr;
};

struct ObjectSpec {
    std::string name;
    bool active = true;
    int layer = 0;
    std::string tag;
    std::string transformType = "Transform";
    std::vector<FieldLayer> transform;
    std::vector<ComponentSpec> components;
    std::vector<std::unique_ptr<ObjectSpec>> children;
    ObjectSpec* parent = nullptr;
    std::string file;  // where the object was declared
    GameObject* live = nullptr;

    std::string Path() const;
    bool IsRect() const { return transformType == "RectTransform"; }
};

class SpecTree {
public:
    // A scene file ("scenes/Splash.json"): its root objects.
    void ParseScene(const std::string& file);
    // A prefab file as one root, below a parent that is a UI object or not.
    ObjectSpec* ParsePrefab(const std::string& file, bool parentIsRect);

    // The dry run: every field read into a scratch copy, every reference,
    // call, method and asset checked. Adds to errors().
    void Check();
    // Creates the objects (inside an open scene build), then reads their
    // fields. Roots go under `parent` when given. Adds to errors().
    void Build(Transform* parent = nullptr);

    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::unique_ptr<ObjectSpec>>& roots() const { return roots_; }

    // Parsed files are kept for the run (the loader reads each once).
    static void ClearDocuments();

private:
    friend class SceneResolver;

    // Parses `json` (an object or a prefab instance) under `parent`.
    std::unique_ptr<ObjectSpec> ParseObject(const Json::Value& json, const std::string& file, const Scope* scope,
                                            ObjectSpec* parent, bool parentIsRect, std::string parentPath);
    std::unique_ptr<ObjectSpec> ParseInstance(const Json::Value& json, const std::string& file, const Scope* scope,
                                              ObjectSpec* parent, bool parentIsRect, const std::string& parentPath);
    // Object-level keys shared by objects, instances and overrides.
    bool ReadObjectKey(ObjectSpec& spec, const std::string& key, const Json::Value& value, const std::string& file,
                       const Scope* scope, Json::Value& transformFields);
    void ParseComponents(ObjectSpec& spec, const Json::Value& list, const std::string& file, const Scope* scope);
    void ParseChildren(ObjectSpec& spec, const Json::Value& list, const std::string& file, const Scope* scope);
    void ApplyOverrides(ObjectSpec& instance, const Json::Value& overrides, const std::string& file,
                        const Scope* scope);
    void SetTransformType(ObjectSpec& spec, bool wantsRect, const std::string& file);

    void CheckObject(ObjectSpec& spec);
    void CreateObject(ObjectSpec& spec, Transform* parent);
    void ReadComponents(ObjectSpec& spec);
    void ReadLayers(Component& target, const std::string& componentType, const std::vector<FieldLayer>& layers,
                    ObjectSpec& spec, bool dryRun);

    void Error(const std::string& file, const ObjectSpec* spec, const std::string& message);
    void Error(const std::string& file, const std::string& objectPath, const std::string& message);

    std::vector<std::unique_ptr<ObjectSpec>> roots_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::vector<std::string> errors_;
    std::vector<std::string> prefabStack_;  // against a prefab that contains itself
};

// Path resolution in the tree: "Canvas/PopUps/[2]" from the scope's roots.
ObjectSpec* FindInScope(const Scope& scope, std::string_view path);
ObjectSpec* FindBelow(ObjectSpec& from, std::string_view path);

}  // namespace scenedata
}  // namespace platform

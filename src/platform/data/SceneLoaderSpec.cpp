/*
 * Turns scene and prefab JSON into a tree of ObjectSpecs, then checks that tree or builds live
 * objects from it. Parsing expands prefab instances in place and keeps transform and component
 * fields as ordered layers; a layer remembers its file for error lines and the scope in which its
 * references are looked up. Check replays the layers on scratch components with a dry-run
 * resolver. Build creates the objects and components of the whole tree before it reads component
 * fields, so references may point forward. A parse call must come before either, and problems
 * collect in errors_ while the work goes on.
 */
#include "platform/data/SceneLoaderSpec.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/JsonFieldReader.h"
#include "platform/data/Resources.h"

namespace platform::scenedata {
namespace {

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }
bool IsComment(std::string_view key) { return key.starts_with("//"); }

// The cached outcome of one file: either json or error is set. Failures are cached too, so a file
// that was missing once stays missing until ClearDocuments.
struct Document {
    std::shared_ptr<const Json::Value> json;
    std::string error;
};

std::map<std::string, Document>& Documents() {
    static std::map<std::string, Document> docs;
    return docs;
}

// The parsed file, or null with `error` set.
const Json::Value* LoadDocument(const std::string& file, std::string& error) {
    const std::filesystem::path path = Resources::AssetPath(file);
    if (path.empty()) {
        error = "is not a path under assets/";
        return nullptr;
    }
    // Keyed by the full path, so the same relative name under another assets root is a separate
    // entry.
    auto& docs = Documents();
    auto it = docs.find(path.string());
    if (it == docs.end()) {
        Document d;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            d.error = "there is no such file under assets/";
        } else if (auto json = Json::ParseFile(path)) {
            d.json = std::make_shared<const Json::Value>(std::move(*json));
        } else {
            d.error = "is not valid JSON (the log has the parser's message)";
        }
        it = docs.emplace(path.string(), std::move(d)).first;
    }
    // The cache owns the returned document. Loading further files, such as nested prefabs, leaves
    // the pointer valid; ClearDocuments ends its life.
    error = it->second.error;
    return it->second.json.get();
}

// Keeps empty segments so that callers can refuse them: "a/b" gives "a" and "b", "a/" gives "a"
// and "", and an empty path gives one empty segment.
std::vector<std::string> Split(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// "[3]" as 3, else -1.
int ChildNumber(std::string_view segment) {
    if (segment.size() < 3 || segment.front() != '[' || segment.back() != ']') return -1;
    int n = 0;
    for (char c : segment.substr(1, segment.size() - 2)) {
        // The size test comes before the multiplication, so n can reach at most 100000 * 10 + 9
        // and the int cannot overflow. "[12]" goes 0, 1, 12.
        if (c < '0' || c > '9' || n > 100000) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The number form is tried first, so a child really named "[0]" is reached by its position, not
// its name. Among children with the same name the first one wins. Null means no such child.
ObjectSpec* Child(ObjectSpec& parent, std::string_view segment) {
    if (int n = ChildNumber(segment); n >= 0)
        return n < static_cast<int>(parent.children.size()) ? parent.children[static_cast<size_t>(n)].get() : nullptr;
    for (auto& c : parent.children)
        if (c->name == segment) return c.get();
    return nullptr;
}

std::string ChildNames(const std::vector<ObjectSpec*>& objects) {
    std::string names;
    size_t shown = 0;
    for (auto* o : objects) {
        // Twelve names are listed; a thirteenth object turns into "..." to keep the error line
        // short.
        if (shown++ == 12) {
            names += ", ...";
            break;
        }
        names += (names.empty() ? "" : ", ") + o->name;
    }
    return names.empty() ? "nothing" : names;
}

std::vector<ObjectSpec*> Children(const ObjectSpec& o) {
    std::vector<ObjectSpec*> out;
    for (auto& c : o.children) out.push_back(c.get());
    return out;
}

// The plain Transform is made directly and does not depend on being registered. Other types come
// from the Registry, and callers test the result for null.
std::unique_ptr<Component> MakeTransform(const std::string& type) {
    if (type == "Transform") return std::make_unique<Transform>();
    return Registry::Create(type);
}

// One scratch instance per type, for "is this component a Button?" in dry runs.
// Never destroyed: at exit the prototypes would outlive the registries their
// constructors joined (AudioSource's list of sources is gone by then).
Component* Prototype(const std::string& type) {
    static auto& protos = *new std::map<std::string, std::unique_ptr<Component>>;
    auto it = protos.find(type);
    // Whatever creation gives is stored, null included, so callers test the pointer before they
    // use it.
    if (it == protos.end()) it = protos.emplace(type, MakeTransform(type)).first;
    return it->second.get();
}

// "Button" for a Ref<Button> field (the loader table knows how to demangle).
std::string TypeLabel(const RefTarget& target) { return AssetLoaders::NameOf(target.type); }

}  // namespace

// Climbs the parent links and puts each name in front, giving "Canvas/PopUps/Gift". The root of a
// nested prefab has the enclosing object as its parent, so the path runs on through the outer
// scene.
std::string ObjectSpec::Path() const {
    std::string path = name;
    for (const ObjectSpec* p = parent; p; p = p->parent) path = p->name + "/" + path;
    return path;
}

// An empty path is the starting object itself; that is how an override key like "#Image" reaches
// the instance's own component. An empty segment inside a longer path, as in "a//b", finds
// nothing.
ObjectSpec* FindBelow(ObjectSpec& from, std::string_view path) {
    ObjectSpec* at = &from;
    if (path.empty()) return at;
    for (const auto& segment : Split(path)) {
        if (segment.empty()) return nullptr;
        at = Child(*at, segment);
        if (!at) return nullptr;
    }
    return at;
}

// Resolves a path inside one file's scope: the first segment picks a root, and FindBelow walks the
// rest. Null when a step does not match.
ObjectSpec* FindInScope(const Scope& scope, std::string_view path) {
    auto parts = Split(path);
    if (parts.empty() || parts[0].empty()) return nullptr;
    ObjectSpec* root = nullptr;
    // A root name marks a prefab's scope, which has a single root. It answers to the name in the
    // prefab file and to its present name, because an instance may rename it while references
    // inside the prefab still use the old one.
    if (!scope.prefabRootName.empty()) {
        if (!scope.roots.empty() && (parts[0] == scope.prefabRootName || parts[0] == scope.roots[0]->name))
            root = scope.roots[0];
    } else if (int n = ChildNumber(parts[0]); n >= 0) {
        if (n < static_cast<int>(scope.roots.size())) root = scope.roots[static_cast<size_t>(n)];
    } else {
        for (auto* r : scope.roots)
            if (r->name == parts[0]) {
                root = r;
                break;
            }
    }
    if (!root) return nullptr;
    // Skips the first segment and its slash: for "Canvas/PopUps" rest is 7 and FindBelow gets
    // "PopUps". For plain "Canvas" 7 is past the end, so the root is the answer.
    size_t rest = parts[0].size() + 1;
    return rest >= path.size() ? root : FindBelow(*root, path.substr(rest));
}

// ---- references -------------------------------------------------------------

class SceneResolver final : public FieldResolver {
public:
    // Looks references up in the scope of the file that wrote them, while assets are requested for
    // owner. A dry run does the same lookups and gives the same errors but leaves the refs unset.
    // Scope and owner are held by reference and must outlive the resolver.
    SceneResolver(const Scope& scope, ObjectSpec& owner, bool dryRun) : scope_(scope), owner_(owner), dryRun_(dryRun) {}

    bool ResolveReference(std::string_view text, RefBase& ref, const RefTarget& target, std::string& error) override {
        Located at;
        if (!Locate(text, at, error)) return false;
        // A "#Type" part must still exist on the object for Locate to succeed, but the field
        // receives the object itself.
        if (target.isGameObject) {
            if (!dryRun_) ref.SetObject(at.object->live);
            return true;
        }
        // A named component is the only candidate. Without one the transform is tried first, then
        // the components in listed order, and the first that the field accepts is taken: "@Shop"
        // in a Button field means the first Button on Shop.
        std::vector<int> candidates;
        if (at.component != kObject) {
            candidates.push_back(at.component);
        } else {
            candidates.push_back(kTransform);
            for (size_t i = 0; i < at.object->components.size(); ++i) candidates.push_back(static_cast<int>(i));
        }
        for (int c : candidates) {
            // The type test uses a prototype and not the live component, so a dry run, which has
            // no live objects, reaches the same verdict as a build.
            Component* proto = Prototype(TypeOf(*at.object, c));
            if (!proto || !target.accept(proto)) continue;
            if (!dryRun_) ref.SetObject(Live(*at.object, c));
            return true;
        }
        if (at.component != kObject)
            error = TypeOf(*at.object, at.component) + " is not a " + TypeLabel(target) + " (in " + Quote(text) + ")";
        else
            error = "object " + Quote(at.object->Path()) + " has no " + TypeLabel(target) + " component";
        return false;
    }

    bool ResolveCallTarget(std::string_view text, RefBase& target, std::string& typeName, std::string& error) override {
        Located at;
        if (!Locate(text, at, error)) return false;
        // Set in dry runs too, so the caller learns the target's type without a live object. A
        // reference without "#" counts as the GameObject.
        typeName = at.component == kObject ? "GameObject" : TypeOf(*at.object, at.component);
        if (!dryRun_) target.SetObject(Live(*at.object, at.component));
        return true;
    }

    // There is no type test here: whatever the reference names, object or component, becomes the
    // argument.
    bool ResolveArgument(std::string_view text, RefBase& target, std::string& error) override {
        Located at;
        if (!Locate(text, at, error)) return false;
        if (!dryRun_) target.SetObject(Live(*at.object, at.component));
        return true;
    }

    bool ResolveAsset(const std::string& path, Vector2 size, std::type_index type, std::shared_ptr<Asset>& asset,
                      std::string& error) override {
        AssetRequest r;
        r.path = path;
        r.size = size;
        // Check creates no objects, so there is an owner to hand over only while building.
        r.owner = owner_.live;
        return AssetLoaders::Resolve(type, std::move(r), dryRun_, asset, error);
    }

private:
    // Negative so that they share one int with indexes into components, which start at 0.
    static constexpr int kObject = -1;
    static constexpr int kTransform = -2;
    struct Located {
        ObjectSpec* object = nullptr;
        int component = kObject;
    };

    static std::string TypeOf(const ObjectSpec& o, int component) {
        if (component == kTransform) return o.transformType;
        if (component == kObject) return "GameObject";
        return o.components[static_cast<size_t>(component)].type;
    }

    // Gives null until CreateObject has reached the object or component. This is why Build reads
    // component fields in a second pass.
    static Object* Live(const ObjectSpec& o, int component) {
        if (!o.live) return nullptr;
        if (component == kObject) return o.live;
        if (component == kTransform) return o.live->transform();
        return o.components[static_cast<size_t>(component)].live;
    }

    // Splits the text, which arrives without its "@", at the last "#": "Canvas/Shop#Button" gives
    // the path "Canvas/Shop" and the type "Button". Without "#" at.component stays kObject. On
    // failure error is set and false returned.
    bool Locate(std::string_view text, Located& at, std::string& error) const {
        std::string_view path = text, type;
        if (size_t hash = text.rfind('#'); hash != std::string_view::npos) {
            path = text.substr(0, hash);
            type = text.substr(hash + 1);
            if (type.empty()) {
                error = "the reference " + Quote("@" + std::string(text)) + " names no component after '#'";
                return false;
            }
        }
        if (path.empty()) {
            error = "the reference " + Quote("@" + std::string(text)) + " names no object";
            return false;
        }
        at.object = FindInScope(scope_, path);
        if (!at.object) {
            error = "there is no object " + Quote(path) + Hint(path);
            return false;
        }
        if (type.empty()) return true;
        // "Transform" also matches a RectTransform, so a reference need not know which kind the
        // object got. ParseComponents refuses both names as listed components, so neither can be
        // hidden by this test.
        if (type == at.object->transformType || type == "Transform") {
            at.component = kTransform;
            return true;
        }
        // With several components of one type the first listed is meant.
        for (size_t i = 0; i < at.object->components.size(); ++i)
            if (at.object->components[i].type == type) {
                at.component = static_cast<int>(i);
                return true;
            }
        std::string has;
        for (auto& c : at.object->components) has += (has.empty() ? "" : ", ") + c.type;
        error = "object " + Quote(path) + " has no " + std::string(type) + " component (it has " +
                (has.empty() ? std::string("none") : has) + ")";
        return false;
    }

    // What exists where the path stops resolving.
    std::string Hint(std::string_view path) const {
        auto parts = Split(path);
        std::string prefix;
        std::vector<ObjectSpec*> options = scope_.roots;
        // Extends the prefix for as long as it resolves; the last segment is left out because the
        // whole path is known to fail. For "Canvas/PopUps/Gfit" with PopUps present, the hint
        // lists the children of "Canvas/PopUps". If even the first segment fails, options still
        // holds the scope's roots.
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            std::string next = prefix.empty() ? parts[i] : prefix + "/" + parts[i];
            ObjectSpec* o = FindInScope(scope_, next);
            if (!o) break;
            prefix = next;
            options = Children(*o);
        }
        std::string where = prefix.empty() ? (scope_.prefabRootName.empty() ? "the scene's roots are"
                                                                           : "the prefab's root is")
                                           : Quote(prefix) + " has";
        return " (" + where + ": " + ChildNames(options) + ")";
    }

    const Scope& scope_;
    ObjectSpec& owner_;
    bool dryRun_;
};

// ---- parsing ----------------------------------------------------------------

void SpecTree::ClearDocuments() { Documents().clear(); }

// A null spec means that the error concerns the file as a whole, and the line then names no
// object.
void SpecTree::Error(const std::string& file, const ObjectSpec* spec, const std::string& message) {
    Error(file, spec ? spec->Path() : std::string(), message);
}

// Puts the line together as file, object path, message, for example: scenes/Home.json: object
// "Canvas/Shop": an object needs a "name".
void SpecTree::Error(const std::string& file, const std::string& objectPath, const std::string& message) {
    std::string line = file + ": ";
    if (!objectPath.empty()) line += "object " + Quote(objectPath) + ": ";
    errors_.push_back(line + message);
}

void SpecTree::ParseScene(const std::string& file) {
    std::string error;
    const Json::Value* doc = LoadDocument(file, error);
    if (!doc) return Error(file, "", error);
    if (!doc->is_object()) return Error(file, "", "a scene file holds one object with an \"objects\" list");
    // Unknown keys are reported and parsing goes on, so one run shows as many errors as it can.
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (!IsComment(it.key()) && it.key() != "objects")
            Error(file, "", "unknown key " + Quote(it.key()) + " (a scene file has \"objects\")");
    auto objects = doc->find("objects");
    if (objects == doc->end() || !objects->is_array())
        return Error(file, "", "a scene file needs an \"objects\" list of root objects");
    // Layers keep a raw pointer to the scope while it is still being filled. It sits on the heap,
    // so moving the unique_ptr into scopes_ does not change its address, and references are
    // resolved only after parsing, when the roots are complete.
    auto scope = std::make_unique<Scope>();
    for (size_t i = 0; i < objects->size(); ++i) {
        auto root = ParseObject((*objects)[i], file, scope.get(), nullptr, false, "");
        if (!root) continue;
        // A root that failed to parse is left out, so "[N]" counts only the roots that were kept.
        scope->roots.push_back(root.get());
        roots_.push_back(std::move(root));
    }
    scopes_.push_back(std::move(scope));
}

// Wraps the file in a made-up instance, {"prefab": file}, so a prefab used alone takes the same
// route as one nested in a scene, with the same cycle check and scope. The returned spec belongs
// to the tree and dies with it.
ObjectSpec* SpecTree::ParsePrefab(const std::string& file, bool parentIsRect) {
    Json::Value instance = Json::Value::object();
    instance["prefab"] = file;
    auto root = ParseInstance(instance, file, nullptr, nullptr, parentIsRect, "");
    if (!root) return nullptr;
    roots_.push_back(std::move(root));
    return roots_.back().get();
}

// Only ever changes the type to RectTransform. If that is not registered, the error is noted and
// the spec keeps the type it had.
void SpecTree::SetTransformType(ObjectSpec& spec, bool wantsRect, const std::string& file) {
    if (!wantsRect) return;
    if (Registry::HasType("RectTransform")) spec.transformType = "RectTransform";
    else Error(file, &spec, "a \"rect\" needs the UI types, but RectTransform is not registered");
}

// Handles the keys that plain objects, prefab instances and overrides share. False means only that
// the key is unknown; a bad value for a known key is reported here, leaves the old value in place
// and still returns true, so the caller adds no second error.
bool SpecTree::ReadObjectKey(ObjectSpec& spec, const std::string& key, const Json::Value& value,
                             const std::string& file, const Scope*, Json::Value& transformFields) {
    auto wrong = [&](const char* expected) {
        Error(file, &spec, Quote(key) + " should be " + expected + " but is " + Json::Dump(value).substr(0, 80));
    };
    if (key == "name") {
        if (value.is_string() && !value.get_ref<const std::string&>().empty()) spec.name = value.get<std::string>();
        else wrong("a non-empty text");
    } else if (key == "active") {
        if (value.is_boolean()) spec.active = value.get<bool>();
        else wrong("true or false");
    } else if (key == "layer") {
        // The range is tested on 64 bits before the value is narrowed to int, so 4294967296 is
        // refused and does not become 0.
        if (value.is_number_integer() && value.get<int64_t>() >= 0 && value.get<int64_t>() < 32)
            spec.layer = value.get<int>();
        else wrong("a layer number from 0 to 31");
    } else if (key == "tag") {
        if (value.is_string()) spec.tag = value.get<std::string>();
        else wrong("a text");
    } else if (key == "position" || key == "rotation" || key == "scale") {
        // Only collected here. The values are judged later, when ReadLayers passes them to the
        // transform.
        transformFields[key] = value;
    } else if (key == "rect") {
        if (!value.is_object()) {
            wrong("an object of RectTransform fields");
        } else {
            // Rect fields go flat beside the others: {"position": P, "rect": {"k": V}} becomes the
            // single layer {"position": P, "k": V}.
            for (auto it = value.begin(); it != value.end(); ++it)
                if (!IsComment(it.key())) transformFields[it.key()] = *it;
        }
    } else {
        return false;
    }
    return true;
}

// Returns null for a value that is not a JSON object or for an instance that cannot be expanded.
// Other mistakes still give a spec, so the errors further down are found too. parentPath serves
// errors raised before there is a spec to name.
std::unique_ptr<ObjectSpec> SpecTree::ParseObject(const Json::Value& json, const std::string& file, const Scope* scope,
                                                  ObjectSpec* parent, bool parentIsRect, std::string parentPath) {
    if (!json.is_object()) {
        Error(file, parentPath, "an object should be a JSON object but is " + Json::Dump(json).substr(0, 80));
        return nullptr;
    }
    if (json.contains("prefab")) return ParseInstance(json, file, scope, parent, parentIsRect, parentPath);

    auto spec = std::make_unique<ObjectSpec>();
    spec->parent = parent;
    spec->file = file;
    auto name = json.find("name");
    if (name == json.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        // The placeholder keeps the object in the tree and gives its error lines a path.
        spec->name = "?";
        Error(file, spec.get(), "an object needs a \"name\"");
    }
    Json::Value transformFields = Json::Value::object();
    bool hasCanvas = false;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (IsComment(key) || key == "components" || key == "children") continue;
        if (!ReadObjectKey(*spec, key, *it, file, scope, transformFields)) {
            std::string s = JsonFieldReader::Suggest(
                key, {"name", "active", "layer", "tag", "position", "rotation", "scale", "rect", "components",
                      "children", "prefab"});
            Error(file, spec.get(),
                  "unknown key " + Quote(key) + (s.empty() ? std::string() : " (did you mean " + Quote(s) + "?)"));
        }
    }
    // Canvas is looked for ahead of ParseComponents because the transform type has to be settled
    // before the children, which inherit it, are parsed.
    if (auto comps = json.find("components"); comps != json.end() && comps->is_array())
        for (auto& c : *comps)
            if (auto t = c.find("type"); t != c.end() && *t == "Canvas") hasCanvas = true;
    // Being a rect spreads downwards: an object with "rect", a Canvas or a rect parent becomes a
    // RectTransform, and so do its descendants.
    SetTransformType(*spec, json.contains("rect") || parentIsRect || hasCanvas, file);
    if (!transformFields.empty()) spec->transform.push_back({std::move(transformFields), file, scope});
    if (auto comps = json.find("components"); comps != json.end()) ParseComponents(*spec, *comps, file, scope);
    if (auto children = json.find("children"); children != json.end()) ParseChildren(*spec, *children, file, scope);
    return spec;
}

// Appends to the components already there, which lets instances and overrides add some to a
// prefab's object. A bad entry is reported and skipped, and the rest are still read.
void SpecTree::ParseComponents(ObjectSpec& spec, const Json::Value& list, const std::string& file, const Scope* scope) {
    if (!list.is_array()) return Error(file, &spec, "\"components\" should be a list");
    for (size_t i = 0; i < list.size(); ++i) {
        const Json::Value& c = list[i];
        // Uses the position in the JSON list, which can differ from the index in spec.components
        // once an entry has been skipped.
        const std::string where = "components[" + std::to_string(i) + "]";
        if (!c.is_object()) {
            Error(file, &spec, where + " should be an object like {\"type\": \"Image\", ...}");
            continue;
        }
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) {
            Error(file, &spec, where + " needs a \"type\"");
            continue;
        }
        const std::string& name = type->get_ref<const std::string&>();
        if (name == "Transform" || name == "RectTransform") {
            Error(file, &spec, "the " + name + " is not a listed component: use \"position\", \"rotation\", "
                                   "\"scale\" or \"rect\" on the object");
            continue;
        }
        if (!Registry::HasType(name)) {
            std::string s = JsonFieldReader::Suggest(name, Registry::TypeNames());
            Error(file, &spec,
                  "unknown component type " + Quote(name) + (s.empty() ? std::string() : " (did you mean " + Quote(s) + "?)"));
            continue;
        }
        ComponentSpec comp;
        comp.type = name;
        if (auto e = c.find("enabled"); e != c.end()) {
            if (e->is_boolean()) comp.enabled = e->get<bool>();
            else Error(file, &spec, "component " + name + ": \"enabled\" should be true or false");
        }
        // The whole entry becomes the first layer. Overrides append theirs behind it, so they are
        // read later and win.
        comp.layers.push_back({c, file, scope});
        spec.components.push_back(std::move(comp));
    }
}

// Appends like ParseComponents. A child that fails to parse is dropped, so "[N]" counts only those
// kept. The spec's transform type must be final by now, since IsRect is handed down.
void SpecTree::ParseChildren(ObjectSpec& spec, const Json::Value& list, const std::string& file, const Scope* scope) {
    if (!list.is_array()) return Error(file, &spec, "\"children\" should be a list");
    for (auto& c : list) {
        auto child = ParseObject(c, file, scope, &spec, spec.IsRect(), spec.Path());
        if (child) spec.children.push_back(std::move(child));
    }
}

// Expands one prefab instance in layers: the prefab's own object first, then the keys written on
// the instance, then the overrides. The order matters, because later values win and overrides can
// also reach components and children that the instance added. Returns null when the prefab cannot
// be turned into an object.
std::unique_ptr<ObjectSpec> SpecTree::ParseInstance(const Json::Value& json, const std::string& file,
                                                    const Scope* scope, ObjectSpec* parent, bool parentIsRect,
                                                    const std::string& parentPath) {
    auto p = json.find("prefab");
    if (!p->is_string() || p->get_ref<const std::string&>().empty()) {
        Error(file, parentPath, "\"prefab\" should name a file like \"prefabs/Choice.json\"");
        return nullptr;
    }
    const std::string prefabFile = p->get<std::string>();
    // The stack holds the files being expanded right now, so prefab A using B using A is refused,
    // while two instances of A side by side are fine.
    if (std::find(prefabStack_.begin(), prefabStack_.end(), prefabFile) != prefabStack_.end()) {
        Error(file, parentPath, "prefab " + prefabFile + " contains itself");
        return nullptr;
    }
    std::string error;
    const Json::Value* doc = LoadDocument(prefabFile, error);
    if (!doc) {
        Error(file, parentPath, "prefab " + prefabFile + ": " + error);
        return nullptr;
    }
    if (!doc->is_object()) {
        Error(prefabFile, "", "a prefab file holds one object");
        return nullptr;
    }
    auto prefabScope = std::make_unique<Scope>();
    // Checked here without throwing; ParseObject reports a name that is not a text.
    const auto rootName = doc->find("name");
    // Keeps the name from the file, since the instance may rename the root below. "?" matches the
    // placeholder that ParseObject uses.
    prefabScope->prefabRootName =
        rootName != doc->end() && rootName->is_string() ? rootName->get<std::string>() : std::string("?");
    prefabStack_.push_back(prefabFile);
    // A "rect" on the instance has to count already here, or the prefab's children would be parsed
    // as if below a plain Transform.
    auto root = ParseObject(*doc, prefabFile, prefabScope.get(), parent, parentIsRect || json.contains("rect"),
                            parentPath);
    // Popped before the instance's own children are parsed: they belong to the outer file, so
    // adding another instance of the same prefab there is no cycle.
    prefabStack_.pop_back();
    if (!root) return nullptr;
    prefabScope->roots.push_back(root.get());
    scopes_.push_back(std::move(prefabScope));

    Json::Value transformFields = Json::Value::object();
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (IsComment(key) || key == "prefab" || key == "overrides" || key == "components" || key == "children")
            continue;
        // These keys come from the outer file, so errors name that file, and the layers made from
        // them resolve references in the outer scope.
        if (!ReadObjectKey(*root, key, *it, file, scope, transformFields)) {
            std::string s = JsonFieldReader::Suggest(key, {"name", "active", "layer", "tag", "position", "rotation",
                                                           "scale", "rect", "components", "children", "overrides"});
            Error(file, root.get(),
                  "unknown key " + Quote(key) + " of a prefab instance" +
                      (s.empty() ? std::string() : " (did you mean " + Quote(s) + "?)"));
        }
    }
    if (!transformFields.empty()) root->transform.push_back({std::move(transformFields), file, scope});
    if (auto comps = json.find("components"); comps != json.end()) ParseComponents(*root, *comps, file, scope);
    if (auto children = json.find("children"); children != json.end()) ParseChildren(*root, *children, file, scope);
    if (auto o = json.find("overrides"); o != json.end()) ApplyOverrides(*root, *o, file, scope);
    return root;
}

// Applies each key to the object or component it names: "Lock" gives keys of the object Lock,
// "Icon#Image" gives fields of Icon's Image, and "#Image" those of the instance's root. Paths are
// looked up one at a time, so an override that renames an object changes what later keys can find.
void SpecTree::ApplyOverrides(ObjectSpec& instance, const Json::Value& overrides, const std::string& file,
                              const Scope* scope) {
    if (!overrides.is_object())
        return Error(file, &instance, "\"overrides\" should be an object like {\"Icon#Image\": {...}}");
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& key = it.key();
        if (IsComment(key)) continue;
        const Json::Value& value = *it;
        const size_t hash = key.rfind('#');
        // Without "#" hash is npos and substr returns the whole key as the path.
        const std::string path = key.substr(0, hash);
        const std::string type = hash == std::string::npos ? std::string() : key.substr(hash + 1);
        ObjectSpec* target = FindBelow(instance, path);
        if (!target) {
            Error(file, &instance, "override " + Quote(key) + ": the prefab has no object " + Quote(path) + " (" +
                                       Quote(instance.name) + " has: " + ChildNames(Children(instance)) + ")");
            continue;
        }
        if (!value.is_object()) {
            Error(file, target, "override " + Quote(key) + " should be an object of values");
            continue;
        }
        if (hash == std::string::npos) {
            Json::Value transformFields = Json::Value::object();
            for (auto v = value.begin(); v != value.end(); ++v) {
                if (IsComment(v.key())) continue;
                // Added below the instance: more components, more children.
                if (v.key() == "components") ParseComponents(*target, *v, file, scope);
                else if (v.key() == "children") ParseChildren(*target, *v, file, scope);
                else if (!ReadObjectKey(*target, v.key(), *v, file, scope, transformFields))
                    Error(file, target, "override " + Quote(key) + ": unknown key " + Quote(v.key()) +
                                            " (objects take name, active, layer, tag, position, rotation, scale, "
                                            "rect, and components and children to add; a component's fields are "
                                            "overridden with \"path#Type\")");
            }
            if (!transformFields.empty()) target->transform.push_back({std::move(transformFields), file, scope});
            continue;
        }
        if (type == "Transform" || type == target->transformType) {
            target->transform.push_back({value, file, scope});
            continue;
        }
        auto comp = std::find_if(target->components.begin(), target->components.end(),
                                 [&](const ComponentSpec& c) { return c.type == type; });
        if (comp == target->components.end()) {
            Error(file, target, "override " + Quote(key) + ": the object has no " + type + " component");
            continue;
        }
        // Applied to the spec at once, because CreateObject reads the flag from there. The other
        // fields wait in their layer.
        if (auto e = value.find("enabled"); e != value.end()) {
            if (e->is_boolean()) comp->enabled = e->get<bool>();
            else Error(file, target, "component " + type + ": \"enabled\" should be true or false");
        }
        if (value.contains("type")) {
            Error(file, target, "override " + Quote(key) + ": a component's type cannot be overridden");
            continue;
        }
        // The scope is the outer file's, so an "@" reference written in an override is looked up
        // there even though the component comes from the prefab.
        comp->layers.push_back({value, file, scope});
    }
}

// ---- checking and building --------------------------------------------------

void SpecTree::ReadLayers(Component& target, const std::string& componentType, const std::vector<FieldLayer>& layers,
                          ObjectSpec& spec, bool dryRun) {
    // Layers run in order on the same target, so a field set twice ends with the later value. Each
    // gets its own resolver, because a prefab's layer and the override on top of it look
    // references up in different scopes.
    for (const auto& layer : layers) {
        // Stands in for layers without a scope, which come from outside a scene or prefab file. It
        // has no roots, so a reference there finds no object.
        static const Scope kNoScope;
        SceneResolver resolver(layer.scope ? *layer.scope : kNoScope, spec, dryRun);
        JsonFieldReader reader(
            layer.fields, resolver,
            [&](const std::string& field, const std::string& message) {
                Error(layer.file, &spec, "component " + componentType + ": field " + Quote(field) + ": " + message);
            },
            {"type", "enabled"});
        // An exception becomes an error line and the next layer is still read. Finish is left out
        // in that case, since the reader has not been through the fields.
        try {
            target.Reflect(reader);
        } catch (const std::exception& e) {
            Error(layer.file, &spec, "component " + componentType + ": reading its fields failed: " + e.what());
            continue;
        }
        reader.Finish();
    }
}

void SpecTree::Check() {
    for (auto& r : roots_) CheckObject(*r);
}

// Gives each transform and component a scratch instance of its own and reads all its layers into
// it, as a build would. The shared prototypes stay untouched, and no live pointer is set in the
// spec.
void SpecTree::CheckObject(ObjectSpec& spec) {
    if (auto t = MakeTransform(spec.transformType)) ReadLayers(*t, spec.transformType, spec.transform, spec, true);
    for (auto& c : spec.components)
        if (auto scratch = Registry::Create(c.type)) ReadLayers(*scratch, c.type, c.layers, spec, true);
    for (auto& child : spec.children) CheckObject(*child);
}

// Runs two passes over all roots, so a component on the first root can refer to an object under
// the last. Check is not called here; the same field errors come up while the live components are
// read.
void SpecTree::Build(Transform* parent) {
    for (auto& r : roots_) CreateObject(*r, parent);
    for (auto& r : roots_) ReadComponents(*r);
}

void SpecTree::CreateObject(ObjectSpec& spec, Transform* parent) {
    std::unique_ptr<Transform> transform;
    if (auto t = MakeTransform(spec.transformType)) {
        // The pointer is released only after the cast has shown it to be a Transform; otherwise t
        // keeps it and frees it, and the fallback below takes over.
        if (dynamic_cast<Transform*>(t.get())) transform.reset(static_cast<Transform*>(t.release()));
    }
    // The plain Transform keeps the object in the tree, so its components and children are still
    // created.
    if (!transform) {
        Error(spec.file, &spec, spec.transformType + " could not be created; a plain Transform stands in");
        transform = std::make_unique<Transform>();
    }
    GameObject* go = GameObject::Create(spec.name, std::move(transform));
    // Set before anything is read, because resolvers take the asset owner and their targets from
    // it.
    spec.live = go;
    go->layer = spec.layer;
    go->tag = spec.tag;
    if (parent) go->transform()->SetParent(parent, false);
    if (!spec.active) go->SetActive(false);
    // Transform fields are read once the object is under its parent and before its children exist,
    // so a child joins a parent that already has its values.
    ReadLayers(*go->transform(), spec.transformType, spec.transform, spec, false);
    for (auto& c : spec.components) {
        auto component = Registry::Create(c.type);
        if (!component) continue;  // reported while parsing
        c.live = go->AddComponent(std::move(component));
        // Switched off before its fields are read in the second pass.
        if (!c.enabled) c.live->SetEnabled(false);
    }
    for (auto& child : spec.children) CreateObject(*child, go->transform());
}

// The second pass of Build, with parents before children. A component that could not be created
// has no live pointer and is passed over.
void SpecTree::ReadComponents(ObjectSpec& spec) {
    for (auto& c : spec.components)
        if (c.live) ReadLayers(*c.live, c.type, c.layers, spec, false);
    for (auto& child : spec.children) ReadComponents(*child);
}

}  // namespace platform::scenedata

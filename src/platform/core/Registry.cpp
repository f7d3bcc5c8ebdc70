/*
 * Keeps two tables keyed by name, one of component factories and one of callable methods, in a
 * single static that the functions here reach through T(). Registration fills them. Create then
 * builds a component from its type name, while Call goes from a target object to its type name,
 * from there to the method, and runs it with the argument.
 */
#include "platform/core/Registry.h"

#include <map>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace platform {
namespace {
struct TypeEntry {
    std::type_index type;
    Registry::Factory factory;
};
struct Tables {
    std::map<std::string, TypeEntry, std::less<>> types;
    // The transparent comparison lets a string_view be looked up without building a string first.
    std::map<std::string, std::map<std::string, Registry::Method, std::less<>>, std::less<>> methods;
};
// Built on first use, so registration works however early in start-up it runs.
Tables& T() {
    static Tables t = [] {
        Tables init;
        // GameObject's own methods, which scene events call as often as any component's.
        init.methods["GameObject"]["SetActive"] = [](Object& o, const MethodArgument& a) {
            // An argument that is not a bool counts as false and deactivates the object.
            const bool* b = std::get_if<bool>(&a);
            static_cast<GameObject&>(o).SetActive(b && *b);
        };
        return init;
    }();
    return t;
}
}  // namespace

void Registry::AddType(const std::string& name, std::type_index type, Factory f) {
    // Registering a name again replaces its earlier factory.
    T().types.insert_or_assign(name, TypeEntry{type, std::move(f)});
}

void Registry::AddMethod(const std::string& typeName, const std::string& methodName, Method m) {
    T().methods[typeName][methodName] = std::move(m);
}

std::unique_ptr<Component> Registry::Create(std::string_view typeName) {
    auto it = T().types.find(typeName);
    if (it == T().types.end()) return nullptr;
    return it->second.factory();
}

bool Registry::HasType(std::string_view typeName) { return T().types.find(typeName) != T().types.end(); }

std::vector<std::string> Registry::TypeNames() {
    std::vector<std::string> out;
    for (auto& [k, v] : T().types) out.push_back(k);
    return out;
}

std::vector<std::string> Registry::MethodNames(std::string_view typeName) {
    std::vector<std::string> out;
    auto t = T().methods.find(typeName);
    if (t != T().methods.end())
        for (auto& [name, method] : t->second) out.push_back(name);
    return out;
}

// The pointer leads into the table itself; map nodes do not move, so later registrations leave it
// valid.
const Registry::Method* Registry::FindMethod(std::string_view typeName, std::string_view methodName) {
    auto t = T().methods.find(typeName);
    if (t == T().methods.end()) return nullptr;
    auto m = t->second.find(methodName);
    return m == t->second.end() ? nullptr : &m->second;
}

std::string Registry::TypeNameOf(const Object& o) {
    if (auto* c = dynamic_cast<const Component*>(&o)) return c->TypeName();
    if (dynamic_cast<const GameObject*>(&o)) return "GameObject";
    return "Object";
}

bool Registry::Call(Object* target, const std::string& method, const MethodArgument& argument) {
    if (!target) return false;
    std::string type = TypeNameOf(*target);
    // The lookup uses the target's exact type name, so a method registered under a base type's
    // name is not found here.
    const Method* m = FindMethod(type, method);
    if (!m) {
        Debug::LogError("No method '" + method + "' registered on " + type + " (object '" + target->name + "').");
        return false;
    }
    (*m)(*target, argument);
    return true;
}

}  // namespace platform

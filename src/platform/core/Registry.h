#pragma once
// The component and method registry: scene data names component types and
// the methods its events call by name. Each subsystem registers its own
// types once at start-up (RegisterXxxTypes functions).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/core/SceneEvent.h"

namespace platform {

class Component;
class GameObject;

class Registry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Method = std::function<void(Object& target, const MethodArgument& argument)>;

    template <class T>
    static void RegisterComponent(const std::string& typeName) {
        static_assert(std::is_base_of_v<Component, T>);
        AddType(typeName, std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(new T()); });
    }

    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool HasType(std::string_view typeName);
    static std::vector<std::string> TypeNames();

    // Methods: void T::M(), or with one argument of type std::string, int,
    // float, bool, or an object reference (GameObject* or a component T*).
    template <class T>
    static void RegisterMethod(const std::string& typeName, const std::string& methodName, void (T::*m)()) {
        AddMethod(typeName, methodName, [m](Object& o, const MethodArgument&) { (static_cast<T&>(o).*m)(); });
    }
    template <class T, class A>
    static void RegisterMethod(const std::string& typeName, const std::string& methodName, void (T::*m)(A)) {
        AddMethod(typeName, methodName, [m](Object& o, const MethodArgument& arg) {
            (static_cast<T&>(o).*m)(Convert<std::decay_t<A>>(arg));
        });
    }
    static void RegisterMethod(const std::string& typeName, const std::string& methodName, Method method) {
        AddMethod(typeName, methodName, std::move(method));
    }

    // The names of the methods registered on `typeName` ("GameObject" for the object's own).
    static std::vector<std::string> MethodNames(std::string_view typeName);
    // Looks the method up by the target's registered type name.
    static const Method* FindMethod(std::string_view typeName, std::string_view methodName);
    // Calls `method` on `target`; logs and returns false if it cannot.
    static bool Call(Object* target, const std::string& method, const MethodArgument& argument);

    static std::string TypeNameOf(const Object& o);

private:
    static void AddType(const std::string& name, std::type_index type, Factory f);
    static void AddMethod(const std::string& typeName, const std::string& methodName, Method m);

    template <class A>
    static A Convert(const MethodArgument& arg) {
        if constexpr (std::is_same_v<A, std::string>) {
            if (auto* s = std::get_if<std::string>(&arg)) return *s;
            return {};
        } else if constexpr (std::is_same_v<A, int>) {
            if (auto* i = std::get_if<int>(&arg)) return *i;
            if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
            return 0;
        } else if constexpr (std::is_same_v<A, float>) {
            if (auto* f = std::get_if<float>(&arg)) return *f;
            if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
            return 0.0f;
        } else if constexpr (std::is_same_v<A, bool>) {
            if (auto* b = std::get_if<bool>(&arg)) return *b;
            return false;
        } else {
            static_assert(std::is_pointer_v<A>, "unsupported method argument type");
            using P = std::remove_pointer_t<A>;
            if (auto* r = std::get_if<RefBase>(&arg)) return ConvertObject<P>(r->GetObject());
            return nullptr;
        }
    }
    template <class P>
    static P* ConvertObject(Object* o);
};

}  // namespace platform

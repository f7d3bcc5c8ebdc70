#pragma once
// Field reflection. Every component and record declares its fields once:
//
//   void Reflect(platform::Fields& f) override {
//       f.Field("sceneToLoad", sceneToLoad);
//       f.Field("selectionScroll", selectionScroll);   // Ref<ScrollRect>
//       f.Field("items", items);                       // std::vector<DressUpItem>
//   }
//
// The same declaration serves the scene loader (JSON to fields), the copy
// made by Instantiate (references remapped into the copy), record JSON and
// the automation driver. A Fields implementation overrides the virtual
// hooks; the templates below route each C++ type to one of them.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class GameObject;
class SceneEvent;

// Describes the target type of a Ref<T> field.
struct RefTarget {
    std::type_index type;
    bool isGameObject;
    // Returns the object if it is a T, else nullptr.
    Object* (*accept)(Object*);
};

// Optional names for enum fields: specialise with
//   template <> struct EnumNames<LockType> { static constexpr std::string_view names[] = {"None", "Coins", "Video"}; };
template <class E>
struct EnumNames {};

template <class T>
concept HasEnumNames = requires { EnumNames<T>::names; };

template <class T>
concept Reflectable = requires(T& t, class Fields& f) { t.Reflect(f); };

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using type = T;
};

template <class T>
struct IsSharedAsset : std::false_type {};
template <class T>
    requires std::is_base_of_v<Asset, T>
struct IsSharedAsset<std::shared_ptr<T>> : std::true_type {
    using type = T;
};

// A record shared by reference (std::shared_ptr to a Reflectable that is not
// an asset): read inline, created when the data has it, left empty otherwise.
template <class T>
struct IsSharedRecord : std::false_type {};
template <class T>
    requires(!std::is_base_of_v<Asset, T>)
struct IsSharedRecord<std::shared_ptr<T>> : std::true_type {
    using type = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using type = T;
};

class Fields {
public:
    virtual ~Fields() = default;

    // What the walk does; a component may skip work that only matters to one kind.
    virtual bool IsReading() const { return false; }

    virtual void Value(std::string_view name, bool& v) = 0;
    virtual void Value(std::string_view name, int& v) = 0;
    virtual void Value(std::string_view name, float& v) = 0;
    virtual void Value(std::string_view name, std::string& v) = 0;
    virtual void Value(std::string_view name, Vector2& v) = 0;
    virtual void Value(std::string_view name, Vector3& v) = 0;
    virtual void Value(std::string_view name, Color& v) = 0;
    virtual void Value(std::string_view name, Rect& v) = 0;
    // An enum as an int; `names` (may be empty) lets data use the names.
    virtual void EnumValue(std::string_view name, int& v, std::span<const std::string_view> names) = 0;
    virtual void Reference(std::string_view name, RefBase& ref, const RefTarget& target) = 0;
    virtual void AssetValue(std::string_view name, std::shared_ptr<Asset>& asset, std::type_index type) = 0;
    virtual void EventValue(std::string_view name, SceneEvent& event) = 0;

    // Nested records and lists. Begin* return false when the field is absent
    // (readers) so the value keeps its default. `size` is the list's current
    // size on entry; readers set it to the stored size.
    virtual bool BeginRecord(std::string_view name) = 0;
    virtual void EndRecord() = 0;
    virtual bool BeginList(std::string_view name, size_t& size) = 0;
    virtual void BeginElement(size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndList() = 0;

    // Inside a list element the field name is empty: the element itself.
    template <class T>
    void Field(std::string_view name, T& v) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> ||
                      std::is_same_v<T, Vector3> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>) {
            Value(name, v);
        } else if constexpr (std::is_enum_v<T>) {
            int i = static_cast<int>(v);
            if constexpr (HasEnumNames<T>) {
                EnumValue(name, i, std::span<const std::string_view>(EnumNames<T>::names));
            } else {
                EnumValue(name, i, {});
            }
            v = static_cast<T>(i);
        } else if constexpr (IsRef<T>::value) {
            using Target = typename IsRef<T>::type;
            static const RefTarget target{std::type_index(typeid(Target)), std::is_same_v<Target, GameObject>,
                                          [](Object* o) -> Object* {
                                              return dynamic_cast<Target*>(o) ? o : nullptr;
                                          }};
            Reference(name, v, target);
        } else if constexpr (IsSharedAsset<T>::value) {
            using A = typename IsSharedAsset<T>::type;
            std::shared_ptr<Asset> a = v;
            AssetValue(name, a, std::type_index(typeid(A)));
            v = std::dynamic_pointer_cast<A>(a);
        } else if constexpr (IsSharedRecord<T>::value) {
            using R = typename IsSharedRecord<T>::type;
            if (!v && !IsReading()) return;
            if (!BeginRecord(name)) return;
            if (!v) v = std::make_shared<R>();
            v->Reflect(*this);
            EndRecord();
        } else if constexpr (IsVector<T>::value) {
            size_t size = v.size();
            if (!BeginList(name, size)) return;
            if (IsReading()) {
                // Stored lists replace what was there (a prefab override, a record read twice).
                v.clear();
                v.resize(size);
            }
            for (size_t i = 0; i < v.size(); ++i) {
                BeginElement(i);
                Field(std::string_view{}, v[i]);
                EndElement();
            }
            EndList();
        } else if constexpr (std::is_same_v<T, SceneEvent>) {
            EventValue(name, v);
        } else if constexpr (Reflectable<T>) {
            if (!BeginRecord(name)) return;
            v.Reflect(*this);
            EndRecord();
        } else {
            static_assert(sizeof(T) == 0, "Fields::Field: unsupported field type");
        }
    }
};

}  // namespace platform

/*
 * Turns a component's reflected fields into one JSON object. Of hands a FieldDump to the
 * component's Reflect, whose field calls arrive at the overrides here and in the header, and each
 * override stores its result in the slot of that field's name. References, whether plain fields,
 * event targets or event arguments, all get their text from ReferenceText.
 */
#include "platform/app/FieldDump.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/SceneEvent.h"

namespace platform {

Json::Value FieldDump::Of(Component& component) {
    FieldDump dump;
    component.Reflect(dump);
    return dump.root_;
}

// The buffer holds exactly '#', eight hex digits and the terminating zero; bytes 255, 0, 0, 255
// give "#ff0000ff".
std::string FieldDump::ColorText(const Color& c) {
    Color32 q = Color32::From(c);
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", q.r, q.g, q.b, q.a);
    return text;
}

// For an object at path "Canvas/Title" this gives "@Canvas/Title", and for a component on it the
// same text plus "#" and its type name. A component without an object gives "@?#Type"; null or
// another kind of object gives "@?".
std::string FieldDump::ReferenceText(const Object* o) {
    if (auto* go = dynamic_cast<const GameObject*>(o)) return "@" + go->transform()->Path();
    if (auto* c = dynamic_cast<const Component*>(o))
        return "@" + (c->gameObject() ? c->gameObject()->transform()->Path() : std::string("?")) + "#" + c->TypeName();
    return "@?";
}

// With three names, 1 gives the second name, while 3 or -1 stays a number, so an unknown value is
// still visible.
void FieldDump::EnumValue(std::string_view name, int& v, std::span<const std::string_view> names) {
    if (v >= 0 && static_cast<size_t>(v) < names.size()) Slot(name) = std::string(names[static_cast<size_t>(v)]);
    else Slot(name) = v;
}

void FieldDump::Reference(std::string_view name, RefBase& ref, const RefTarget&) {
    Object* o = ref.GetObject();
    Slot(name) = o ? Json::Value(ReferenceText(o)) : Json::Value(nullptr);
}

void FieldDump::AssetValue(std::string_view name, std::shared_ptr<Asset>& asset, std::type_index) {
    if (!asset) Slot(name) = nullptr;
    else Slot(name) = asset->path.empty() ? asset->name : asset->path;
}

void FieldDump::EventValue(std::string_view name, SceneEvent& event) {
    Json::Value calls = Json::Value::array();
    for (const auto& call : event.persistent) {
        Json::Value c = Json::Value::object();
        Object* target = call.target.GetObject();
        c["target"] = target ? Json::Value(ReferenceText(target)) : Json::Value(nullptr);
        c["method"] = call.method;
        std::visit(
            [&](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                // A call without an argument (monostate) gets no "arg" key at all, unlike a
                // reference argument that points to nothing, which is written as null.
                if constexpr (std::is_same_v<A, RefBase>) {
                    Object* o = a.GetObject();
                    c["arg"] = o ? Json::Value(ReferenceText(o)) : Json::Value(nullptr);
                } else if constexpr (!std::is_same_v<A, std::monostate>) {
                    c["arg"] = a;
                }
            },
            call.argument);
        calls.push_back(std::move(c));
    }
    Slot(name) = std::move(calls);
}

}  // namespace platform

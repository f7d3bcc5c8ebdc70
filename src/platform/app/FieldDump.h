#pragma once
// A component's fields as JSON, in the scene data's own notation (the
// driver's `get` reads texts, colours and pictures through it): colours as
// "#rrggbbaa", vectors as lists, references as "@Path" / "@Path#Type",
// assets by their path, events as their persistent calls.
#include "platform/data/JsonTreeWriter.h"

namespace platform {

class Component;

class FieldDump final : public JsonTreeWriter {
public:
    static Json::Value Of(Component& component);
    static std::string ColorText(const Color& c);
    static std::string ReferenceText(const Object* o);

    using JsonTreeWriter::Value;
    void Value(std::string_view name, float& v) override { Slot(name) = v; }
    void Value(std::string_view name, Vector2& v) override { Slot(name) = Json::Value::array({v.x, v.y}); }
    void Value(std::string_view name, Vector3& v) override { Slot(name) = Json::Value::array({v.x, v.y, v.z}); }
    void Value(std::string_view name, Color& v) override { Slot(name) = ColorText(v); }
    void Value(std::string_view name, Rect& v) override {
        Slot(name) = Json::Value::array({v.x, v.y, v.width, v.height});
    }
    void EnumValue(std::string_view name, int& v, std::span<const std::string_view> names) override;
    void Reference(std::string_view name, RefBase& ref, const RefTarget&) override;
    void AssetValue(std::string_view name, std::shared_ptr<Asset>& asset, std::type_index) override;
    void EventValue(std::string_view name, SceneEvent& event) override;
};

}  // namespace platform

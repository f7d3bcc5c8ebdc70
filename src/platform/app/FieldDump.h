#pragma once
// A component's fields as JSON, in the scene data's own notation (the
// driver's `get` reads texts, colours and pictures through it): colours as
// "#rrggbbaa", vectors as lists, references as "@Path" / "@Path#Type",
// assets by their path, events as their persistent calls.
#include "platform/core/Fields.h"
#include "platform/data/Json.h"

namespace platform {

class Component;

class FieldDump final : public Fields {
public:
    FieldDump();
    static Json::Value Of(Component& component);
    static std::string ColorText(const Color& c);
    static std::string ReferenceText(const Object* o);

    const Json::Value& result() const { return root_; }

    void Value(std::string_view name, bool& v) override { Slot(name) = v; }
    void Value(std::string_view name, int& v) override { Slot(name) = v; }
    void Value(std::string_view name, float& v) override { Slot(name) = v; }
    void Value(std::string_view name, std::string& v) override { Slot(name) = v; }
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

    bool BeginRecord(std::string_view name) override;
    void EndRecord() override { stack_.pop_back(); }
    bool BeginList(std::string_view name, size_t& size) override;
    void BeginElement(size_t index) override;
    void EndElement() override { stack_.pop_back(); }
    void EndList() override { stack_.pop_back(); }

private:
    Json::Value& Slot(std::string_view name);
    Json::Value root_;
    std::vector<Json::Value*> stack_;
};

}  // namespace platform

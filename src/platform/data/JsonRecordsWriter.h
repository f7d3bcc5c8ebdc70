#pragma once
// The Fields walk that turns a record into JSON (behind JsonRecords).
#include <vector>

#include "platform/core/Fields.h"
#include "platform/data/Json.h"

namespace platform {

class JsonRecordsWriter : public Fields {
public:
    JsonRecordsWriter();
    const Json::Value& result() const { return root_; }

    void Value(std::string_view name, bool& v) override { Slot(name) = v; }
    void Value(std::string_view name, int& v) override { Slot(name) = v; }
    void Value(std::string_view name, float& v) override;
    void Value(std::string_view name, std::string& v) override { Slot(name) = v; }
    void Value(std::string_view name, Vector2& v) override;
    void Value(std::string_view name, Vector3& v) override;
    void Value(std::string_view name, Color& v) override;
    void Value(std::string_view name, Rect& v) override;
    void EnumValue(std::string_view name, int& v, std::span<const std::string_view>) override { Slot(name) = v; }
    void Reference(std::string_view name, RefBase&, const RefTarget&) override { LeftOut(name); }
    void AssetValue(std::string_view name, std::shared_ptr<Asset>&, std::type_index) override { LeftOut(name); }
    void EventValue(std::string_view name, SceneEvent&) override { LeftOut(name); }

    bool BeginRecord(std::string_view name) override;
    void EndRecord() override { stack_.pop_back(); }
    bool BeginList(std::string_view name, size_t& size) override;
    void BeginElement(size_t index) override;
    void EndElement() override { stack_.pop_back(); }
    void EndList() override { stack_.pop_back(); }

private:
    // The member `name` of the current object, or the current element itself.
    Json::Value& Slot(std::string_view name);
    void LeftOut(std::string_view name);

    Json::Value root_;
    std::vector<Json::Value*> stack_;
};

}  // namespace platform

/*
 * Overrides the value kinds whose form is particular to records, and leaves nesting and the result
 * tree to the base class.
 */
#pragma once
// The Fields walk that turns a record into JSON (behind JsonRecords).
#include "platform/data/JsonTreeWriter.h"

namespace platform {

class JsonRecordsWriter : public JsonTreeWriter {
public:
    using JsonTreeWriter::Value;
    // Without the using-declaration above, these overloads would hide the base's bool, int and
    // string ones.
    void Value(std::string_view name, float& v) override;
    void Value(std::string_view name, Vector2& v) override;
    void Value(std::string_view name, Vector3& v) override;
    void Value(std::string_view name, Color& v) override;
    void Value(std::string_view name, Rect& v) override;
    // The number is stored, not the name, so reordering an enum changes what saved records mean.
    void EnumValue(std::string_view name, int& v, std::span<const std::string_view>) override { Slot(name) = v; }
    void Reference(std::string_view name, RefBase&, const RefTarget&) override { LeftOut(name); }
    void AssetValue(std::string_view name, std::shared_ptr<Asset>&, std::type_index) override { LeftOut(name); }
    void EventValue(std::string_view name, SceneEvent&) override { LeftOut(name); }

private:
    void LeftOut(std::string_view name);
};

}  // namespace platform

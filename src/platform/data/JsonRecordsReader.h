#pragma once
// The Fields walk that fills a record from parsed JSON (behind JsonRecords).
// Absent fields keep their values; a field of the wrong type is skipped with
// a warning that names its path ("target[3].sign").
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/data/Json.h"

namespace platform {

class JsonRecordsReader : public Fields {
public:
    explicit JsonRecordsReader(const Json::Value& root, std::string source);
    bool IsReading() const override { return true; }

    void Value(std::string_view name, bool& v) override;
    void Value(std::string_view name, int& v) override;
    void Value(std::string_view name, float& v) override;
    void Value(std::string_view name, std::string& v) override;
    void Value(std::string_view name, Vector2& v) override;
    void Value(std::string_view name, Vector3& v) override;
    void Value(std::string_view name, Color& v) override;
    void Value(std::string_view name, Rect& v) override;
    void EnumValue(std::string_view name, int& v, std::span<const std::string_view> names) override;
    void Reference(std::string_view, RefBase&, const RefTarget&) override {}
    void AssetValue(std::string_view, std::shared_ptr<Asset>&, std::type_index) override {}
    void EventValue(std::string_view, SceneEvent&) override {}

    bool BeginRecord(std::string_view name) override;
    void EndRecord() override { Pop(); }
    bool BeginList(std::string_view name, size_t& size) override;
    void BeginElement(size_t index) override;
    void EndElement() override { Pop(); }
    void EndList() override { Pop(); }

private:
    // The member `name` of the current object (nullptr if absent), or the
    // current element itself.
    const Json::Value* Find(std::string_view name) const;
    void Push(const Json::Value& node, std::string pathPart);
    void Pop();
    void WrongType(std::string_view name, const char* expected, const Json::Value& found) const;
    bool ReadFloat(std::string_view name, const Json::Value& node, float& v) const;
    template <size_t N>
    void ReadFloats(std::string_view name, const char* const (&members)[N], float* const (&targets)[N]);

    std::string source_;
    std::vector<const Json::Value*> stack_;
    std::vector<std::string> path_;
};

}  // namespace platform

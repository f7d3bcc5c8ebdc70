#pragma once
// The part of a Fields walk that writes JSON which every writer shares:
// records become objects, lists arrays, each field a member of the record
// being written (or the list element itself, for a nameless field). Writers
// derive from it and say how their values look (records store floats at
// their shortest, the driver's dump colours as "#rrggbbaa", ...).
#include <string_view>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/data/Json.h"

namespace platform {

class JsonTreeWriter : public Fields {
public:
    JsonTreeWriter();
    const Json::Value& result() const { return root_; }

    void Value(std::string_view name, bool& v) override { Slot(name) = v; }
    void Value(std::string_view name, int& v) override { Slot(name) = v; }
    void Value(std::string_view name, std::string& v) override { Slot(name) = v; }

    bool BeginRecord(std::string_view name) final;
    void EndRecord() final { stack_.pop_back(); }
    bool BeginList(std::string_view name, size_t& size) final;
    void BeginElement(size_t index) final;
    void EndElement() final { stack_.pop_back(); }
    void EndList() final { stack_.pop_back(); }

protected:
    // The member `name` of the current object, or the current element itself.
    Json::Value& Slot(std::string_view name);

    Json::Value root_;

private:
    std::vector<Json::Value*> stack_;
};

}  // namespace platform

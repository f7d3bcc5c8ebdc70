#include "platform/data/JsonRecordsWriter.h"

#include <charconv>
#include <cmath>

#include "platform/core/Debug.h"

namespace platform {
namespace {

// The shortest text that reads back as the same float, as a double: 0.1f is
// written 0.1, not 0.10000000149011612.
double ShortestDouble(float v) {
    if (!std::isfinite(v)) return v;  // written as null; a reader keeps its default
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    double d = v;
    std::from_chars(buffer, end, d);
    return d;
}

}  // namespace

JsonRecordsWriter::JsonRecordsWriter() : root_(Json::Value::object()), stack_{&root_} {}

Json::Value& JsonRecordsWriter::Slot(std::string_view name) {
    Json::Value& top = *stack_.back();
    return name.empty() ? top : top[std::string(name)];
}

void JsonRecordsWriter::Value(std::string_view name, float& v) { Slot(name) = ShortestDouble(v); }

void JsonRecordsWriter::Value(std::string_view name, Vector2& v) {
    Slot(name) = {{"x", ShortestDouble(v.x)}, {"y", ShortestDouble(v.y)}};
}

void JsonRecordsWriter::Value(std::string_view name, Vector3& v) {
    Slot(name) = {{"x", ShortestDouble(v.x)}, {"y", ShortestDouble(v.y)}, {"z", ShortestDouble(v.z)}};
}

void JsonRecordsWriter::Value(std::string_view name, Color& v) {
    Slot(name) = {{"r", ShortestDouble(v.r)}, {"g", ShortestDouble(v.g)}, {"b", ShortestDouble(v.b)},
                  {"a", ShortestDouble(v.a)}};
}

void JsonRecordsWriter::Value(std::string_view name, Rect& v) {
    Slot(name) = {{"x", ShortestDouble(v.x)}, {"y", ShortestDouble(v.y)}, {"width", ShortestDouble(v.width)},
                  {"height", ShortestDouble(v.height)}};
}

void JsonRecordsWriter::LeftOut(std::string_view name) {
    Debug::LogWarning("JsonRecords: field \"" + std::string(name) +
                      "\" refers to a scene object, asset or event; records do not store it");
}

bool JsonRecordsWriter::BeginRecord(std::string_view name) {
    Json::Value& slot = Slot(name);
    slot = Json::Value::object();
    stack_.push_back(&slot);
    return true;
}

bool JsonRecordsWriter::BeginList(std::string_view name, size_t&) {
    Json::Value& slot = Slot(name);
    slot = Json::Value::array();
    stack_.push_back(&slot);
    return true;
}

// The element is appended only now, so the pointers below it on the stack
// stay valid: nothing else is added to this array while it is being written.
void JsonRecordsWriter::BeginElement(size_t) {
    Json::Value& list = *stack_.back();
    list.push_back(nullptr);
    stack_.push_back(&list.back());
}

}  // namespace platform

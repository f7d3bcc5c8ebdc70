/*
 * Gives floats and the structs made of them their JSON form, and stores each in the slot the base
 * writer supplies for the field's name.
 */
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
    // The shortest form of a float fits easily (-1.1754944e-38 takes 14 characters), so the
    // conversion's error code is not examined.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    double d = v;
    std::from_chars(buffer, end, d);
    return d;
}

}  // namespace

void JsonRecordsWriter::Value(std::string_view name, float& v) { Slot(name) = ShortestDouble(v); }

void JsonRecordsWriter::Value(std::string_view name, Vector2& v) {
    // A braced list of pairs that each start with a string becomes a JSON object, so (1, 2.5) is
    // stored as {"x": 1.0, "y": 2.5}.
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

// Slot is not called here, because asking for a missing member would already add it as null.
void JsonRecordsWriter::LeftOut(std::string_view name) {
    Debug::LogWarning("JsonRecords: field \"" + std::string(name) +
                      "\" refers to a scene object, asset or event; records do not store it");
}

}  // namespace platform

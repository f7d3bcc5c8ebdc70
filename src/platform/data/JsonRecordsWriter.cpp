#include "platform/data/JsonRecordsWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Debug.h"

namespace platform {
namespace {

// The shortest text that reads back as the same float, as a double: 0.1f is
// written 0.1, not 0.10000000149011612.
double ShortestDouble(float v) {
    if (!std::isfinite(v)) return v;  // written as null; a reader keeps its default
    // The fewest significant digits that read back as v; correctly rounded,
    // so it is the nearest such text too. (Not std::to_chars: the browser
    // build's C++ library has no floating-point to_chars.)
    char buffer[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buffer, nullptr) == v) break;
    }
    return std::strtod(buffer, nullptr);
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

/*
 * Wraps nlohmann's JSON parser and writer so that bad text ends in a warning and nullopt. Parse
 * scans the raw text for nesting depth and NUL bytes before the parser sees it; ParseFile hands it
 * the file's bytes, with the path as source name.
 */
#include "platform/data/Json.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/Debug.h"

namespace platform {
namespace {

// Nesting depth of arrays and objects, outside strings.
int NestingDepth(std::string_view text) {
    // One pass without recursion, so its own stack use does not grow with the nesting.
    // {"a":[1,[2]]} gives 3; brackets inside strings do not count.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<Json::Value> Json::Parse(std::string_view text, std::string_view source) {
    if (NestingDepth(text) > kMaxDepth) {
        Debug::LogWarning("JSON: " + std::string(source) + ": nested deeper than " + std::to_string(kMaxDepth) +
                          " levels; ignored");
        return std::nullopt;
    }
    // The parser would take a NUL byte for the end of the text.
    if (text.find('\0') != std::string_view::npos) {
        Debug::LogWarning("JSON: " + std::string(source) + ": contains a NUL byte; ignored");
        return std::nullopt;
    }
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Debug::LogWarning("JSON: " + std::string(source) + ": " + e.what());
        return std::nullopt;
    }
}

std::optional<Json::Value> Json::ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogWarning("JSON: cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::string Json::Dump(const Value& value, int indent) {
    // The library's default error handler would throw on invalid UTF-8.
    return value.dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}

bool Json::ToFloat(const Value& node, float& out) {
    if (!node.is_number()) return false;
    const double d = node.get<double>();
    // Checked as a double before narrowing: 1e39 is finite there but above float's maximum of
    // about 3.4e38, so it is refused and out stays unchanged.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace platform

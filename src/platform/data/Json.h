#pragma once
// Safe JSON reading and writing for the engine (scene data, catalogues, host
// messages, stored records). Nothing here throws: bad text is a log line and
// nullopt. Game code does not include this header; it reaches JSON through
// JsonRecords, which keeps nlohmann out of the game's directories.
//
// Objects keep their keys in the order they were written (ordered_json), so
// what the game writes reads like its declarations.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class Json {
public:
    using Value = nlohmann::ordered_json;

    // Deeper nesting than this is refused before parsing: no stored or
    // received text may exhaust the stack.
    static constexpr int kMaxDepth = 256;

    // nullopt and a warning naming `source` when the text is not one
    // complete JSON value.
    static std::optional<Value> Parse(std::string_view text, std::string_view source = "JSON text");
    // The file's text parsed; nullopt and a warning if it cannot be read or parsed.
    static std::optional<Value> ParseFile(const std::filesystem::path& file);
    // Compact when indent < 0 (no spaces at all). Strings that are not valid
    // UTF-8 are written with U+FFFD in place of the bad bytes.
    static std::string Dump(const Value& value, int indent = -1);

    // A number that a float holds (finite, within float's range) into `out`;
    // false for anything else. A larger number would read as infinity, which
    // is written back as null and no longer reads as the same value.
    static bool ToFloat(const Value& node, float& out);
};

}  // namespace platform

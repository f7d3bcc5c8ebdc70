#pragma once
// UTF-8 helpers for text entry and text layout: characters are code points.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Utf8 {
public:
    // Code points in `s` (a broken sequence counts one per byte).
    static size_t Length(std::string_view s);
    // The first `count` code points.
    static std::string_view Prefix(std::string_view s, size_t count);
    // `s` without its last code point.
    static std::string_view DropLast(std::string_view s);
    // Decodes into code points; a broken byte becomes U+FFFD.
    static std::vector<char32_t> Decode(std::string_view s);
    static void Append(std::string& out, char32_t cp);
};

}  // namespace platform

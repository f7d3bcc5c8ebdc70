/*
 * Steps through UTF-8 text one code point at a time. The reading functions all advance by
 * SequenceLength, so they agree on where characters start, and since it returns at least 1 their
 * loops end on malformed input too.
 */
#include "platform/ui/Utf8.h"

namespace platform {
namespace {
// Length of the sequence starting at s[i], or 1 for a broken one.
size_t SequenceLength(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length; 0 marks a stray continuation byte or an invalid
    // lead.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text counts as broken, which keeps the loop below in
    // bounds.
    if (n == 0 || i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}
}  // namespace

size_t Utf8::Length(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); i += SequenceLength(s, i)) ++count;
    return count;
}

std::string_view Utf8::Prefix(std::string_view s, size_t count) {
    size_t i = 0;
    // A count past the end yields the whole text.
    for (size_t k = 0; k < count && i < s.size(); ++k) i += SequenceLength(s, i);
    return s.substr(0, i);
}

std::string_view Utf8::DropLast(std::string_view s) {
    // Stays 0 for empty text, which gives an empty view back.
    size_t last = 0;
    for (size_t i = 0; i < s.size(); i += SequenceLength(s, i)) last = i;
    return s.substr(0, last);
}

std::vector<char32_t> Utf8::Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = SequenceLength(s, i);
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        if (n == 1) {
            // A length of 1 with the high bit set means a broken byte.
            cp = c < 0x80 ? c : 0xFFFD;
        } else {
            cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
            // Each continuation byte adds six bits: E4 BD A0 starts as 0x4, becomes 0x13D, then
            // 0x4F60.
            for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Picks the byte count from the size of the code point: U+00E9 needs two and becomes C3 A9.
void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace platform

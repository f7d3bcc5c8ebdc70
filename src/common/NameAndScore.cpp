/*
 * Decides which characters a ranking name may keep. SanitizeName walks the text one UTF-8 sequence
 * at a time, and IsValidName reuses it, accepting a name only when nothing would be removed.
 */
#include "common/NameAndScore.h"

namespace {

// Length of the UTF-8 sequence starting at text[i], or 0 when it is broken.
size_t SequenceLength(std::string_view text, size_t i) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Checked before the loop, which reads up to length - 1 bytes ahead.
    if (length == 0 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

std::string NameAndScore::SanitizeName(std::string_view typed, size_t maxLength) {
    std::string kept;
    size_t characters = 0;
    for (size_t i = 0; i < typed.size() && characters < maxLength;) {
        size_t length = SequenceLength(typed, i);
        if (length == 0) {
            ++i;  // a stray byte
            continue;
        }
        std::string_view ch = typed.substr(i, length);
        i += length;
        if (length == 1) {
            unsigned char c = static_cast<unsigned char>(ch[0]);
            if (c < 0x20 || c == 0x7F || c == ':' || c == '|') continue;
        } else if (length == 2 && static_cast<unsigned char>(ch[0]) == 0xC2 &&
                   static_cast<unsigned char>(ch[1]) < 0xA0) {
            continue;  // C1 control characters
        }
        kept += ch;
        // Counts kept characters only: dropped ones use up no room, and a two-byte "é" counts as
        // one.
        ++characters;
    }
    return kept;
}

// A name of 17 characters fails, because it comes back cut to 16.
bool NameAndScore::IsValidName(std::string_view name) { return !name.empty() && SanitizeName(name) == name; }

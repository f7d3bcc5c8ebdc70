/*
 * Turns a gallery entry into its file name and back. FileName takes the Stem and adds the place;
 * Parse walks a name from left to right with one shared position, which the helpers move forward
 * only over characters they have matched. The optional parts are tried in the order FileName
 * writes them, and a name with anything left over is refused.
 */
#include "gallery/GalleryEntry.h"

#include <cstdio>

namespace {

// Exactly `count` decimal digits at `at`; advances past them.
std::optional<int> Digits(std::string_view s, size_t& at, size_t count) {
    if (at + count > s.size()) return std::nullopt;
    int v = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = s[at + i];
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    at += count;
    return v;
}

// One to four digits at `at` (a sequence number, no leading zero).
std::optional<int> Number(std::string_view s, size_t& at) {
    // Looks at up to five digits so that a longer run is refused rather than cut: "12345" gives a
    // length of 5 and nullopt, "12" goes on to Digits.
    size_t end = at;
    while (end < s.size() && end - at < 5 && s[end] >= '0' && s[end] <= '9') ++end;
    if (end == at || end - at > 4 || s[at] == '0') return std::nullopt;
    return Digits(s, at, end - at);
}

bool Take(std::string_view s, size_t& at, std::string_view word) {
    // substr throws for a start beyond the end, so `at` must stay at or below s.size().
    if (s.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
}

}  // namespace

std::string GalleryEntry::Stem() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "look_%04d%02d%02d_%02d%02d%02d", taken.Year(), taken.Month(), taken.Day(),
                  taken.Hour(), taken.Minute(), taken.Second());
    std::string stem = buf;
    if (sequence > 1) stem += "_" + std::to_string(sequence);
    return stem;
}

std::string GalleryEntry::FileName() const {
    std::string name = Stem();
    if (place >= 1 && place <= 3) name += "_place" + std::to_string(place);
    return name + ".png";
}

std::optional<GalleryEntry> GalleryEntry::Parse(std::string_view s) {
    size_t at = 0;
    if (!Take(s, at, "look_")) return std::nullopt;
    // The declarators run in order, so each one reads where the one before it stopped.
    const auto y = Digits(s, at, 4), mo = Digits(s, at, 2), d = Digits(s, at, 2);
    if (!y || !mo || !d || !Take(s, at, "_")) return std::nullopt;
    const auto h = Digits(s, at, 2), mi = Digits(s, at, 2), sec = Digits(s, at, 2);
    if (!h || !mi || !sec) return std::nullopt;
    const auto when = platform::DateTime::FromParts(*y, *mo, *d, *h, *mi, *sec);
    if (!when) return std::nullopt;
    GalleryEntry e;
    e.taken = *when;
    // Only a digit after the '_' means a sequence number; "_p" is left untouched for the "_place"
    // step below.
    if (at < s.size() && s[at] == '_' && at + 1 < s.size() && s[at + 1] >= '1' && s[at + 1] <= '9') {
        ++at;
        const auto n = Number(s, at);
        // Stem writes no number for the first picture, so "_1" is refused: it would be a second
        // name for the same entry.
        if (!n || *n < 2) return std::nullopt;
        e.sequence = *n;
    }
    if (Take(s, at, "_place")) {
        const auto p = Digits(s, at, 1);
        if (!p || *p < 1 || *p > 3) return std::nullopt;
        e.place = *p;
    }
    if (!Take(s, at, ".png") || at != s.size()) return std::nullopt;
    return e;
}

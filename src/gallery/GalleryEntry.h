#pragma once
// One picture of the gallery of finished looks, as its file name tells it:
// look_YYYYMMDD_HHMMSS[_N][_placeP].png — the moment of the final capture,
// N (2, 3, ...) for a later picture of the same second, P (1 to 3) the
// contest place it won once that is known. The name is the whole record, so
// nothing else in the folder can disagree with it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/DateTime.h"

struct GalleryEntry {
    platform::DateTime taken;
    int sequence = 1;  // 1: the first picture of its second
    int place = 0;     // 0: not known (yet)

    // The file name; only digits, letters and '_' come from the fields.
    std::string FileName() const;
    // The name without the place: two pictures never share it.
    std::string Stem() const;

    // The entry a file name stands for, or nullopt for any other name
    // (another program's file, a temporary file, a path).
    static std::optional<GalleryEntry> Parse(std::string_view fileName);
};

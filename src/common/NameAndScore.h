#pragma once
// One entry of the ranking: a display name and its points. Sorting puts the
// highest score first.
#include <string>
#include <string_view>

struct NameAndScore {
    NameAndScore() = default;
    NameAndScore(std::string entryName, int entryScore, bool playersOwn = false)
        : score(entryScore), name(std::move(entryName)), player(playersOwn) {}

    int score = 0;
    std::string name;
    // The player's own entry. Names do not tell it: a player may take the
    // name of a computer entry ("Lily"), and the two must stay apart.
    bool player = false;

    // -1 when this score is higher, 0 when equal, 1 when lower.
    int CompareTo(const NameAndScore& other) const { return score > other.score ? -1 : score < other.score ? 1 : 0; }
    // Highest first, for std::sort and friends.
    bool operator<(const NameAndScore& other) const { return CompareTo(other) < 0; }
    bool operator==(const NameAndScore& other) const = default;

    // The stored ranking separates names from scores with ':' and entries
    // with '|', without escaping, so a name may hold neither.
    static constexpr size_t kMaxNameLength = 16;  // characters (code points), not bytes
    // What a name prompt should keep of a typed name: without ':' and '|'
    // and control characters (line breaks, tabs), at most kMaxNameLength
    // characters (or `maxLength`); blanks are kept. Bytes of broken UTF-8
    // are dropped.
    static std::string SanitizeName(std::string_view typed, size_t maxLength = kMaxNameLength);
    // A name the ranking can store as it is: not empty and unchanged by SanitizeName.
    static bool IsValidName(std::string_view name);
};

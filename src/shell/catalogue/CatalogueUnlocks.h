#pragma once
// The stored form of a catalogue's unlocked set: one text per catalogue under
// the catalogue's name followed by "Unlocked", holding the positions of the
// unlocked entries in increasing order, each followed by a comma ("0,3,5,").
#include <string>
#include <string_view>
#include <vector>

class CatalogueUnlocks {
public:
    static std::string KeyFor(const std::string& catalogueName) { return catalogueName + "Unlocked"; }

    // The text for the given lock flags (entry i unlocked when !*locks[i]).
    static std::string Format(const std::vector<bool*>& locks);

    // Positions named by the text: every maximal run of decimal digits, in
    // order of appearance. Runs that name no entry (at or past `count`, or
    // too long for an int) are skipped with a log line: the text may come from
    // an older, longer catalogue or a damaged store.
    static std::vector<int> Parse(std::string_view text, size_t count, std::string_view key);

    // Clears the lock of every stored position; never sets one.
    static void Load(const std::string& catalogueName, const std::vector<bool*>& locks);
    // Stores the current set and saves the store.
    static void Save(const std::string& catalogueName, const std::vector<bool*>& locks);
};

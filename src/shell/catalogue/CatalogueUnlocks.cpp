/*
 * Turns a catalogue's lock flags into a text of unlocked positions kept in PlayerPrefs, and back.
 * Load clears flags through the given pointers and Save reads them the same way, so both must get
 * the flags in the same order.
 */
#include "shell/catalogue/CatalogueUnlocks.h"

#include <cctype>
#include <climits>

#include "platform/core/Debug.h"
#include "platform/data/PlayerPrefs.h"

using namespace platform;

std::string CatalogueUnlocks::Format(const std::vector<bool*>& locks) {
    std::string text;
    for (size_t i = 0; i < locks.size(); ++i)
        if (!*locks[i]) text += std::to_string(i) + ",";
    return text;
}

std::vector<int> CatalogueUnlocks::Parse(std::string_view text, size_t count, std::string_view key) {
    std::vector<int> positions;
    size_t i = 0;
    while (i < text.size()) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t start = i;
        long long value = 0;
        bool tooLong = false;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            // Past INT_MAX the digits are still consumed but no longer added, so a run of any
            // length cannot overflow the value.
            if (!tooLong) value = value * 10 + (text[i] - '0');
            if (value > INT_MAX) tooLong = true;
        }
        std::string_view run = text.substr(start, i - start);
        // With a count of 4, "0,3,5," gives 0 and 3, while 5 is logged and skipped.
        if (tooLong || static_cast<unsigned long long>(value) >= count) {
            Debug::LogWarning("Unlocked set '" + std::string(key) + "' names entry " + std::string(run) +
                              ", which the catalogue does not have; skipped.");
            continue;
        }
        positions.push_back(static_cast<int>(value));
    }
    return positions;
}

void CatalogueUnlocks::Load(const std::string& catalogueName, const std::vector<bool*>& locks) {
    std::string key = KeyFor(catalogueName);
    // Without a stored text the flags keep the values they came with.
    if (!PlayerPrefs::HasKey(key)) return;
    for (int p : Parse(PlayerPrefs::GetString(key), locks.size(), key)) *locks[static_cast<size_t>(p)] = false;
}

void CatalogueUnlocks::Save(const std::string& catalogueName, const std::vector<bool*>& locks) {
    PlayerPrefs::SetString(KeyFor(catalogueName), Format(locks));
    PlayerPrefs::Save();
}

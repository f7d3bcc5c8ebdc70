// The stored unlocked set of a catalogue ("<name>Unlocked": "0,3,5,").
// Whatever the store holds, loading clears only locks of entries the
// catalogue has, never sets one, and what is saved afterwards reads back as
// exactly the unlocked set.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/data/PlayerPrefs.h"
#include "shell/catalogue/CatalogueUnlocks.h"

using platform::PlayerPrefs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietLog();
    auto [selector, text] = fuzzsupport::TakeSelector(data, size);
    // Catalogue sizes from empty to longer than any of the game's.
    const size_t count = selector % 70;

    for (int p : CatalogueUnlocks::Parse(text, count, "fuzzUnlocked")) {
        FUZZ_CHECK(p >= 0);
        FUZZ_CHECK(static_cast<size_t>(p) < count);
    }

    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(CatalogueUnlocks::KeyFor("fuzz"), std::string(text));
    // Every odd entry starts unlocked: a load must keep those unlocked.
    auto flags = std::make_unique<bool[]>(count + 1);
    std::vector<bool*> locks;
    for (size_t i = 0; i < count; ++i) {
        flags[i] = i % 2 == 0;
        locks.push_back(&flags[i]);
    }
    CatalogueUnlocks::Load("fuzz", locks);
    for (size_t i = 0; i < count; ++i)
        if (i % 2 == 1) FUZZ_CHECK(!flags[i]);

    CatalogueUnlocks::Save("fuzz", locks);
    const std::string saved = PlayerPrefs::GetString(CatalogueUnlocks::KeyFor("fuzz"));
    std::vector<int> unlocked;
    for (size_t i = 0; i < count; ++i)
        if (!flags[i]) unlocked.push_back(static_cast<int>(i));
    FUZZ_CHECK(CatalogueUnlocks::Parse(saved, count, "fuzzUnlocked") == unlocked);
    FUZZ_CHECK(saved == CatalogueUnlocks::Format(locks));
    return 0;
}

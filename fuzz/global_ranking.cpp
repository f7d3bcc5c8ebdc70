// The stored ranking ("GlobalRankings": name ":" score "|" per entry). Any
// text parses without harm; what parses formats back to a text that parses
// to the same entries, so a load-and-save never changes a readable ranking.
// The player's mark ("PlayerRankingEntry", a piece number) marks at most one
// entry, and a saved ranking with its mark reads back marked the same.
#include <algorithm>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/GlobalRanking.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietLog();
    const std::string_view text = fuzzsupport::Text(data, size);

    int skipped = -1;
    const std::vector<NameAndScore> entries = GlobalRanking::Parse(text, &skipped);
    FUZZ_CHECK(skipped >= 0);
    for (const NameAndScore& e : entries) {
        FUZZ_CHECK(e.name.find(':') == std::string::npos);
        FUZZ_CHECK(e.name.find('|') == std::string::npos);
    }
    const std::string stored = GlobalRanking::Format(entries);
    int skippedAgain = -1;
    const std::vector<NameAndScore> again = GlobalRanking::Parse(stored, &skippedAgain);
    FUZZ_CHECK(skippedAgain == 0);
    FUZZ_CHECK(again.size() == entries.size());
    for (size_t i = 0; i < again.size(); ++i) {
        FUZZ_CHECK(again[i].name == entries[i].name);
        FUZZ_CHECK(again[i].score == entries[i].score);
    }

    const int piece = static_cast<int>(size % 8);
    const std::vector<NameAndScore> marked = GlobalRanking::Parse(text, nullptr, piece);
    FUZZ_CHECK(marked.size() == entries.size());
    const auto mark = std::find_if(marked.begin(), marked.end(), [](const NameAndScore& e) { return e.player; });
    FUZZ_CHECK(std::count_if(marked.begin(), marked.end(), [](const NameAndScore& e) { return e.player; }) <= 1);
    for (size_t i = 0; i < marked.size(); ++i) FUZZ_CHECK(marked[i].score == entries[i].score);
    if (mark != marked.end()) {
        const int at = static_cast<int>(mark - marked.begin());
        FUZZ_CHECK(at <= piece);
        FUZZ_CHECK(GlobalRanking::Parse(GlobalRanking::Format(marked), nullptr, at) == marked);
    }

    // One piece on its own: it parses exactly when the whole text is one
    // readable entry.
    if (text.find('|') == std::string_view::npos && !text.empty())
        FUZZ_CHECK(GlobalRanking::ParsePiece(text).has_value() == (entries.size() == 1));

    // The resource's name list (the computer entries' names).
    for (const std::string& line : GlobalRanking::SplitLines(text)) {
        FUZZ_CHECK(!line.empty());
        FUZZ_CHECK(line.find('\n') == std::string::npos);
    }
    return 0;
}

#pragma once
// The on-device "global" ranking: the player's entry and computer entries
// named by the text resource "imena". Computer entries grow on their own:
// by a random step per whole day between two starts, and after each contest.
// Stored under "GlobalRankings" as name ":" score "|" per entry, in list order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/NameAndScore.h"
#include "platform/core/Component.h"

class GlobalRanking : public platform::Component {
public:
    CS_COMPONENT(GlobalRanking)
    GlobalRanking() { wantsUpdate = false; }

    // The service (the last one created); null before the first.
    static GlobalRanking* Instance();

    // Shared for the run. Readers sort; nothing here re-sorts after a change.
    static inline std::vector<NameAndScore> entries;
    static inline std::string playerName;

    // Start-up: survives scene changes, grows the computer entries by the
    // whole days since "TimeInit", loads the ranking and the player's name.
    void Awake() override;

    void LoadFromPrefs();
    void LoadFromFile();
    void SaveToPrefs();

    // Every computer entry (name other than playerName) grows by
    // multiplier × a fresh random 1..99 / by multiplier × 100. Then saves.
    void AddPointsToAll(int multiplier);
    void AddPointsToAllContest(int multiplier);
    // The first entry carrying playerName grows by `points`. Then saves.
    void AddPointsToPlayer(int points);
    // AddPointsToAll(multiplier) `time` seconds from now (dies with this object).
    void AddPointsToAllAfterTime(int multiplier, float time);

    // The stored text form: name ":" score "|" for every entry.
    static std::string Format(const std::vector<NameAndScore>& list);
    // One stored piece ("Ann:120"): exactly one ':' and a decimal int after it.
    static std::optional<NameAndScore> ParsePiece(std::string_view piece);
    // Every piece of the text that parses, in order; the others are skipped
    // with a log line. `skipped` (optional) counts them.
    static std::vector<NameAndScore> Parse(std::string_view text, int* skipped = nullptr);
    // The names of the resource text: lines split at CR LF and LF, empty ones dropped.
    static std::vector<std::string> SplitLines(std::string_view text);

    static void ResetState();

private:
    static bool IsComputer(const NameAndScore& entry) { return entry.name != playerName; }
    static void AddClamped(NameAndScore& entry, long long points);
};

#pragma once
// The on-device "global" ranking: the player's entry and computer entries
// named by the text resource "imena". Computer entries grow on their own:
// by a random step per whole day between two starts, and after each contest.
// Stored under "GlobalRankings" as name ":" score "|" per entry, in list order;
// "PlayerRankingEntry" (int) holds the position of the player's own entry in
// that list, so that the text keeps its format and a player named like a
// computer entry keeps an entry of their own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/NameAndScore.h"
#include "platform/core/Component.h"

class GlobalRanking : public platform::Component {
    // The ranking and the player's name; changed only by the methods below.
    static inline std::vector<NameAndScore> entries_;
    static inline std::string playerName_;

public:
    CS_COMPONENT(GlobalRanking)
    GlobalRanking() { wantsUpdate = false; }

    // The service (the last one created); null before the first.
    static GlobalRanking* Instance();

    // Shared for the run, read-only here. Nothing here re-sorts after a change.
    static inline const std::vector<NameAndScore>& entries = entries_;
    // The player's name; the entry marked `player` is theirs (the only one).
    static inline const std::string& playerName = playerName_;

    // Highest score first; equal scores keep their order.
    static void Sort();
    // The name the player gave: their own entry takes it (a name given again
    // renames it), or a new one of theirs starts at 0 points. The caller saves.
    static void NamePlayer(const std::string& name);
    // A whole ranking at once with the player's name (a prepared one); nothing is saved.
    static void Replace(std::vector<NameAndScore> list, std::string player);

    // Start-up: survives scene changes, grows the computer entries by the
    // whole days since "TimeInit", loads the player's name and the ranking.
    // A stored name that cannot be read is taken back from the player's
    // entry; when nothing tells it, the key goes, so that the name prompt
    // asks again (and the answer gets the player's one entry).
    void Awake() override;

    // Both keep the player's one entry (see ClaimPlayerEntry); a rebuilt
    // ranking keeps it with its points.
    void LoadFromPrefs();
    void LoadFromFile();
    void SaveToPrefs();

    // Every computer entry (every entry but the player's) grows by
    // multiplier × a fresh random 1..99 / by multiplier × 100. Then saves.
    void AddPointsToAll(int multiplier);
    void AddPointsToAllContest(int multiplier);
    // The player's entry grows by `points`. Then saves.
    void AddPointsToPlayer(int points);
    // AddPointsToAll(multiplier) `time` seconds from now (dies with this object).
    void AddPointsToAllAfterTime(int multiplier, float time);

    // The stored text form: name ":" score "|" for every entry.
    static std::string Format(const std::vector<NameAndScore>& list);
    // One stored piece ("Ann:120"): exactly one ':' and a decimal int after it.
    static std::optional<NameAndScore> ParsePiece(std::string_view piece);
    // Every piece of the text that parses, in order; the others are skipped
    // with a log line. `skipped` (optional) counts them; the entry read from
    // piece number `playerPiece` (counting every non-empty piece from 0,
    // readable or not) is marked as the player's.
    static std::vector<NameAndScore> Parse(std::string_view text, int* skipped = nullptr, int playerPiece = -1);
    // Makes sure the player (when named) has exactly one entry: the marked
    // one if it carries playerName, else the first with that name (a store
    // written before entries were marked), else a new one with 0 points.
    // Without a name, a marked entry gives it back. True when it changed
    // something that must be saved.
    static bool ClaimPlayerEntry();
    // The names of the resource text: lines split at CR LF and LF, empty ones dropped.
    static std::vector<std::string> SplitLines(std::string_view text);

    static void ResetState();

private:
    static bool IsComputer(const NameAndScore& entry) { return !entry.player; }
    static void AddClamped(NameAndScore& entry, long long points);
};

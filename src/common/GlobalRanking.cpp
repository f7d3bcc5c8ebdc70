/*
 * Keeps the player's entry and the computer entries in memory and in PlayerPrefs. Awake reads the
 * player's name, then the list, then adds the growth for the days passed. That order matters:
 * ClaimPlayerEntry needs the name, and the growth needs the player's mark to spare that entry.
 * List and name are static, so they outlive a single component. The methods that add points save
 * the whole list but leave its order alone, while NamePlayer, Replace and Sort change memory only.
 */
#include "common/GlobalRanking.h"

#include <algorithm>
#include <charconv>

#include "common/Timer.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/data/Clock.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/data/Resources.h"

using namespace platform;

namespace {
Ref<GlobalRanking> instance;
constexpr const char* kRankingKey = "GlobalRankings";
constexpr const char* kPlayerEntryKey = "PlayerRankingEntry";
constexpr const char* kTimeKey = "TimeInit";
constexpr const char* kNameKey = "PlayerName";

// Awake counts whole days from the moment stored here, so each call gives up any part of a day not
// yet counted.
void StoreNow() {
    PlayerPrefs::SetString(kTimeKey, Clock::Now().ToString());
    PlayerPrefs::Save();
}

// The name as the stored text can hold it: without the two separators.
std::string StoredName(std::string_view name) {
    std::string kept(name);
    std::erase_if(kept, [](char c) { return c == ':' || c == '|'; });
    return kept;
}

// "PlayerName", or "" when it is absent or is not a name the prompt could
// have given (a number, an empty text, broken bytes, separators, too long).
std::string StoredPlayerName() {
    if (!PlayerPrefs::HasKey(kNameKey)) return "";
    std::string name = PlayerPrefs::GetString(kNameKey);
    if (NameAndScore::IsValidName(name)) return name;
    Debug::LogWarning("The stored player name \"" + name + "\" cannot be read.");
    return "";
}

// Goes by the mark, since a computer entry may share the player's name; end() when no entry is
// marked.
std::vector<NameAndScore>::iterator PlayerEntry(std::vector<NameAndScore>& list) {
    return std::find_if(list.begin(), list.end(), [](const NameAndScore& e) { return e.player; });
}
}  // namespace

GlobalRanking* GlobalRanking::Instance() { return instance.get(); }

void GlobalRanking::Awake() {
    GameObject::DontDestroyOnLoad(gameObject());
    instance = this;

    // Seconds since the last growth; zero on the first start.
    long long elapsed = 0;
    std::string stored = PlayerPrefs::GetString(kTimeKey);
    if (stored.empty()) {
        StoreNow();
    } else if (auto last = Clock::StoredMoment(stored, Clock::Now())) {
        // Negative when the stored moment is later than now, as after a clock set back; then
        // neither growth nor a new mark follows below.
        elapsed = Clock::Now().SecondsSince(*last);
    } else {
        // Left alone, an unreadable moment (or one far ahead) would stop the growth for good.
        Debug::LogWarning("Ranking time \"" + stored + "\" is not a date and time before tomorrow; counting from now.");
        StoreNow();
    }

    playerName_ = StoredPlayerName();
    LoadFromPrefs();
    if (playerName_.empty() && PlayerPrefs::HasKey(kNameKey)) {
        // Nothing tells the name: ask again rather than play on without one.
        Debug::LogWarning("No ranking entry tells the lost player name; the name prompt asks again.");
        PlayerPrefs::DeleteKey(kNameKey);
        PlayerPrefs::Save();
    }

    // For example, 216000 seconds are two and a half days: the multiplier is 2 and the half day is
    // dropped.
    if (elapsed > 0) {
        // Whole days only: a start within a day of the last growth adds
        // nothing, but still moves the mark to now.
        AddPointsToAll(static_cast<int>(elapsed / 86400));
        // Comes after AddPointsToAll has saved the scores: a stop between the two saves repeats
        // the growth at the next start instead of losing it.
        StoreNow();
    }
}

void GlobalRanking::LoadFromPrefs() {
    std::string text = PlayerPrefs::GetString(kRankingKey);
    if (!text.empty()) {
        int skipped = 0;
        // A missing position reads as -1, which matches no piece; no entry is then marked, and
        // ClaimPlayerEntry looks for the name instead.
        entries_ = Parse(text, &skipped, PlayerPrefs::GetInt(kPlayerEntryKey, -1));
        if (entries_.empty()) {
            Debug::LogWarning("The stored ranking holds no readable entry; it is built again.");
            LoadFromFile();
        }
    } else {
        LoadFromFile();
    }
    // Text and position are written together from one list order, so sorting afterwards cannot
    // separate them. The sorted order reaches the store with the next save.
    if (ClaimPlayerEntry()) SaveToPrefs();
    std::stable_sort(entries_.begin(), entries_.end());
}

bool GlobalRanking::ClaimPlayerEntry() {
    auto marked = PlayerEntry(entries_);
    if (playerName_.empty()) {
        if (marked == entries_.end()) return false;
        playerName_ = marked->name;
        // Only set here; the caller's SaveToPrefs, run on a true result, also saves this key.
        PlayerPrefs::SetString(kNameKey, playerName_);
        Debug::LogWarning("The lost player name is taken back from the player's ranking entry: \"" + playerName_ + "\".");
        return true;
    }
    // Compared in its stored form: a name given as "A|nn" stands in the text as "Ann" and would
    // not match otherwise.
    const std::string own = StoredName(playerName_);
    if (marked != entries_.end()) {
        if (marked->name == own) return false;
        Debug::LogWarning("The ranking entry marked as the player's is \"" + marked->name + "\", not \"" + own +
                          "\"; it counts as a computer entry.");
        // Unmarked before another entry is marked below, so that just one carries the mark.
        marked->player = false;
    }
    auto named = std::find_if(entries_.begin(), entries_.end(), [&](const NameAndScore& e) { return e.name == own; });
    if (named != entries_.end()) {
        // Silent for a store written before the mark existed.
        if (PlayerPrefs::HasKey(kPlayerEntryKey))
            Debug::LogWarning("The stored mark of the player's ranking entry does not point at \"" + own +
                              "\"; the entry is found by its name.");
        named->player = true;
        return true;
    }
    Debug::LogWarning("The player \"" + playerName_ + "\" has no ranking entry; a new one starts at 0 points.");
    entries_.emplace_back(own, 0, true);
    return true;
}

void GlobalRanking::LoadFromFile() {
    Debug::Log("UCITAVAM TXT");
    std::string text = Resources::LoadText("imena").value_or("");
    std::vector<std::string> names = SplitLines(text);
    Debug::Log("IMENA TA " + text);
    if (names.size() > 1) Debug::Log(names[1]);
    // A rebuilt ranking keeps the player's entry and its points.
    std::optional<NameAndScore> own;
    // Copied out, because clear() destroys the entry the iterator points at.
    if (auto it = PlayerEntry(entries_); it != entries_.end()) own = *it;
    entries_.clear();
    for (size_t i = 0; i < names.size(); ++i) {
        // The line number scales a random factor of 10 to 59, so later names tend to start higher:
        // with 20 drawn, the third name gets 3 × 20 = 60 points.
        int r = Random::Range(10, 60);
        entries_.emplace_back(names[i], static_cast<int>(i + 1) * r);
    }
    if (own) entries_.push_back(*own);
    ClaimPlayerEntry();
    SaveToPrefs();
}

void GlobalRanking::SaveToPrefs() {
    PlayerPrefs::SetString(kRankingKey, Format(entries_));
    // The text holds every entry in list order, so the list position is the piece's.
    auto it = PlayerEntry(entries_);
    // Format writes a colon even for an empty name, so no entry turns into an empty piece, which
    // Parse would not count: index 2 here is piece 2 there. Without a marked entry the key goes,
    // so that an old position cannot mark a computer entry.
    if (it != entries_.end()) PlayerPrefs::SetInt(kPlayerEntryKey, static_cast<int>(it - entries_.begin()));
    else PlayerPrefs::DeleteKey(kPlayerEntryKey);
    PlayerPrefs::Save();
}

void GlobalRanking::AddClamped(NameAndScore& entry, long long points) {
    // Scores only ever grow in play; years of growth must not wrap around.
    entry.score = Mathf::SaturatingAdd(entry.score, points);
}

void GlobalRanking::AddPointsToAll(int multiplier) {
    for (NameAndScore& entry : entries_) {
        if (!IsComputer(entry)) continue;
        // Each entry gets its own draw, so computer entries can overtake one another. The product
        // is a long long because a large multiplier times 99 can exceed int.
        AddClamped(entry, static_cast<long long>(multiplier) * Random::Range(1, 100));
    }
    SaveToPrefs();
}

void GlobalRanking::AddPointsToAllContest(int multiplier) {
    for (NameAndScore& entry : entries_)
        if (IsComputer(entry)) AddClamped(entry, static_cast<long long>(multiplier) * 100);
    SaveToPrefs();
}

void GlobalRanking::AddPointsToPlayer(int points) {
    if (auto it = PlayerEntry(entries_); it != entries_.end()) AddClamped(*it, points);
    SaveToPrefs();
}

void GlobalRanking::AddPointsToAllAfterTime(int multiplier, float time) {
    // The callback runs later, so it asks a Ref whether the component still exists instead of
    // trusting a plain pointer.
    Timer::Schedule(this, time, [self = Ref<GlobalRanking>(this), multiplier] {
        if (GlobalRanking* ranking = self.get()) ranking->AddPointsToAll(multiplier);
    });
}

std::string GlobalRanking::Format(const std::vector<NameAndScore>& list) {
    std::string text;
    for (const NameAndScore& entry : list) {
        // Never write a piece that cannot be read back: the two separators
        // go (the name prompt should not have let them in).
        std::string name = StoredName(entry.name);
        if (name.size() != entry.name.size())
            Debug::LogWarning("Ranking name \"" + entry.name + "\" stored as \"" + name + "\".");
        text += name + ":" + std::to_string(entry.score) + "|";
    }
    return text;
}

std::optional<NameAndScore> GlobalRanking::ParsePiece(std::string_view piece) {
    size_t colon = piece.find(':');
    // A second colon would leave the split between name and score unclear, so "A:b:5" is refused.
    if (colon == std::string_view::npos || piece.find(':', colon + 1) != std::string_view::npos) return std::nullopt;
    std::string_view digits = piece.substr(colon + 1);
    int score = 0;
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), score);
    // The end check refuses trailing text, as in "12x", and err catches a number too large for
    // int. A minus sign is accepted, and so is an empty name, as in ":5".
    if (digits.empty() || err != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return NameAndScore(std::string(piece.substr(0, colon)), score);
}

std::vector<NameAndScore> GlobalRanking::Parse(std::string_view text, int* skipped, int playerPiece) {
    std::vector<NameAndScore> list;
    int bad = 0;
    int pieceNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) bar = text.size();
        std::string_view piece = text.substr(start, bar - start);
        if (!piece.empty()) {
            if (auto entry = ParsePiece(piece)) {
                // Unreadable pieces count too: in "bad|Ann:120|" Ann is piece 1, although she
                // comes first in the returned list.
                entry->player = pieceNumber == playerPiece;
                list.push_back(std::move(*entry));
            } else {
                ++bad;
                Debug::LogWarning("Stored ranking entry \"" + std::string(piece) + "\" cannot be read; skipped.");
            }
            ++pieceNumber;
        }
        start = bar + 1;
    }
    if (skipped) *skipped = bad;
    return list;
}

std::vector<std::string> GlobalRanking::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Done before the empty test, so that a line holding only CR is dropped as well.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// Clears memory only; PlayerPrefs keeps its values, and a later Awake loads them again.
void GlobalRanking::ResetState() {
    instance = nullptr;
    entries_.clear();
    playerName_.clear();
}

void GlobalRanking::Sort() { std::stable_sort(entries_.begin(), entries_.end()); }

void GlobalRanking::NamePlayer(const std::string& name) {
    auto own = std::find_if(entries_.begin(), entries_.end(), [](const NameAndScore& e) { return e.player; });
    if (own != entries_.end()) own->name = name;
    else entries_.push_back(NameAndScore(name, 0, true));
    // Changes together with the entry, because ClaimPlayerEntry takes the mark from an entry whose
    // name differs.
    playerName_ = name;
}

void GlobalRanking::Replace(std::vector<NameAndScore> list, std::string player) {
    entries_ = std::move(list);
    playerName_ = std::move(player);
}

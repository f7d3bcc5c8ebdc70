/*
 * Tests how the ranking is stored, repaired and made to grow. A test writes PlayerPrefs, then
 * creates the service with Start(), which loads them at once, and reads the static entries.
 * ResetState() followed by another Start() stands in for a restart of the game, since the
 * preferences stay while the memory is cleared. The clock is fixed, so growth between starts
 * depends on the stored time and on steps the test takes itself. Much of the file guards one rule:
 * the player's entry is known by a mark, not by its name, because a computer entry may have the
 * same name.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/GlobalRanking.h"
#include "contest/ContestTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/data/Clock.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/data/Resources.h"
#include "shell/ShellTest.h"

using namespace platform;

namespace {

using Entries = std::vector<NameAndScore>;

class GlobalRankingTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        GlobalRanking::ResetState();
        // With the clock standing still, Now() gives the same text when a test stores it and when
        // it compares it later.
        Clock::SetNow(*DateTime::Parse("2026-03-10 12:00:00"));
    }
    void TearDown() override {
        GlobalRanking::ResetState();
        Clock::UseSystem();
        // Resources is pointed away from the temporary folder before that folder is deleted.
        Resources::SetAssetsRoot({});
        // root stays empty in tests that do not call UseNames, and then there is nothing to
        // remove.
        if (!root.empty()) std::filesystem::remove_all(root);
        ShellTest::TearDown();
    }
    // The "imena" resource for this test.
    void UseNames(const std::string& text) {
        // The test's name is part of the folder, so tests running side by side do not overwrite
        // each other's names.
        root = std::filesystem::temp_directory_path() /
               ("chickstyle_imena_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root / "resources");
        // Binary mode keeps "\r\n" exactly as the test wrote it. The stream is a temporary and
        // closes at the end of this statement, so the file is complete before Resources looks at
        // it.
        std::ofstream(root / "resources" / "imena.txt", std::ios::binary) << text;
        Resources::SetAssetsRoot(root);
    }
    // A start of the game: the service is created.
    static GlobalRanking* Start() {
        // Loading is finished when this returns; tests read the entries without running a frame.
        return GameObject::Create("GlobalRanking")->AddComponent<GlobalRanking>();
    }
    static void Store(const std::string& ranking, const std::string& player, const std::string& timeInit) {
        PlayerPrefs::SetString("GlobalRankings", ranking);
        // An empty player leaves the key untouched, which is not the same as storing an empty
        // name.
        if (!player.empty()) PlayerPrefs::SetString("PlayerName", player);
        PlayerPrefs::SetString("TimeInit", timeInit);
    }
    static int ScoreOf(const std::string& name) {
        for (auto& e : GlobalRanking::entries)
            if (e.name == name) return e.score;
        ADD_FAILURE() << "no entry " << name;
        return 0;
    }
    static std::string Now() { return Clock::Now().ToString(); }

    std::filesystem::path root;
};

TEST_F(GlobalRankingTest, TheTextFormIsNameColonScoreBarPerEntry) {
    EXPECT_EQ(GlobalRanking::Format({{"Ann", 120}, {"Bob", 45}}), "Ann:120|Bob:45|");
    EXPECT_EQ(GlobalRanking::Format({}), "");
    EXPECT_EQ(GlobalRanking::Parse("Ann:120|Bob:45|"), (Entries{{"Ann", 120}, {"Bob", 45}}));
}

TEST_F(GlobalRankingTest, StoredPiecesThatDoNotParseAreSkippedAndTheRestKept) {
    struct Case {
        const char* text;
        Entries kept;
        int skipped;
    };
    // A piece counts as readable with one colon and a plain int behind it. Spaces, a plus sign,
    // trailing letters, a second colon and 2147483648, one above the largest int, make it skipped.
    // An empty piece between bars is ignored without being counted, and an empty name is accepted.
    const std::vector<Case> cases = {
        {"Ann:120|Bob:45", {{"Ann", 120}, {"Bob", 45}}, 0},  // no final bar
        {"Ann:120||Bob:45|", {{"Ann", 120}, {"Bob", 45}}, 0},
        {"小美:30|团子:7|", {{"小美", 30}, {"团子", 7}}, 0},
        {":5|", {{"", 5}}, 0},
        {"Ann:-5|", {{"Ann", -5}}, 0},
        {"Ann|Bob:45|", {{"Bob", 45}}, 1},
        {"Ann:12x|Bob:45|", {{"Bob", 45}}, 1},
        {"Ann:|Bob: 45|Cat:+4|", {}, 3},
        {"a:b:3|Bob:45|", {{"Bob", 45}}, 1},
        {"Ann:2147483648|Bob:2147483647|", {{"Bob", 2147483647}}, 1},
        {"||||", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Debug::Clear();
        // Starts at a value no count can have, so a row expecting 0 also proves that Parse wrote
        // the number.
        int skipped = -1;
        EXPECT_EQ(GlobalRanking::Parse(c.text, &skipped), c.kept);
        EXPECT_EQ(skipped, c.skipped);
        // The log mentions unreadable pieces exactly when at least one was skipped.
        EXPECT_EQ(Debug::Contains("cannot be read"), c.skipped > 0);
    }
}

TEST_F(GlobalRankingTest, WritesNeverProduceAPieceThatCannotBeReadBack) {
    // Format drops the two separators from names, so "::||" is stored with an empty name and can
    // still be read. A line break is no separator and stays.
    Entries odd = {{"a:b", 1}, {"c|d", 2}, {"::||", 3}, {"line\nbreak", 4}};
    std::string text = GlobalRanking::Format(odd);
    int skipped = -1;
    Entries back = GlobalRanking::Parse(text, &skipped);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(back, (Entries{{"ab", 1}, {"cd", 2}, {"", 3}, {"line\nbreak", 4}}));
}

TEST_F(GlobalRankingTest, NamesArePromptSafeAfterSanitising) {
    struct Case {
        std::string typed, kept;
        bool valid;
    };
    // Colons, bars, control characters and an incomplete UTF-8 sequence are removed, and what
    // remains is cut to 16 characters. The 21 letters end at "p", and the 17 Chinese characters
    // lose one.
    const std::vector<Case> cases = {
        {"Ann", "Ann", true},
        {"小美", "小美", true},
        {"  spaced  ", "  spaced  ", true},
        {"", "", false},
        {"a:b|c", "abc", false},
        {"tab\there\r\n", "tabhere", false},
        {"bell\x07\x7f", "bell", false},
        {"\xc2\x85next", "next", false},  // a C1 control character
        {"broken\xe5\xb0", "broken", false},
        {"abcdefghijklmnopqrstu", "abcdefghijklmnop", false},
        {"一二三四五六七八九十一二三四五六七", "一二三四五六七八九十一二三四五六", false},  // characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NameAndScore::SanitizeName(c.typed), c.kept);
        // A name is valid when it is not empty and sanitising would leave it as it is.
        EXPECT_EQ(NameAndScore::IsValidName(c.typed), c.valid);
        // Sanitising once is enough: unless nothing is left, its result passes the check.
        EXPECT_TRUE(c.kept.empty() || NameAndScore::IsValidName(c.kept));
    }
}

TEST_F(GlobalRankingTest, EntriesCompareHighestScoreFirst) {
    NameAndScore high("a", 50), low("b", 10), same("c", 50);
    EXPECT_EQ(high.CompareTo(low), -1);
    EXPECT_EQ(low.CompareTo(high), 1);
    EXPECT_EQ(high.CompareTo(same), 0);
    Entries list = {low, high, {"d", 30}};
    // Sorting with the default comparison puts 50 before 30 and 10, so "less" between entries
    // means ranked higher.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list.front().score, 50);
    EXPECT_EQ(list.back().score, 10);
}

TEST_F(GlobalRankingTest, TheFirstRunBuildsTheRankingFromTheNameResource) {
    std::string names;
    // Every third line ends in "\r\n", and a blank line follows name7, so the loader has to accept
    // both line endings and skip empty lines to arrive at 30 names.
    for (int i = 1; i <= 30; ++i) names += "name" + std::to_string(i) + (i % 3 == 0 ? "\r\n" : "\n") + (i == 7 ? "\n" : "");
    UseNames(names);
    Start();
    EXPECT_TRUE(Debug::Contains("UCITAVAM TXT"));
    EXPECT_TRUE(Debug::Contains("IMENA TA "));
    EXPECT_EQ(PlayerPrefs::GetString("TimeInit"), Now());
    Entries stored = GlobalRanking::Parse(PlayerPrefs::GetString("GlobalRankings"));
    ASSERT_EQ(stored.size(), 30u);
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(stored[static_cast<size_t>(k - 1)].name, "name" + std::to_string(k));  // file order
        // The range of the starting score grows with the position in the file: the third name gets
        // between 30 and 177.
        EXPECT_GE(stored[static_cast<size_t>(k - 1)].score, 10 * k);
        EXPECT_LE(stored[static_cast<size_t>(k - 1)].score, 59 * k);
    }
    // The list in memory is sorted, whereas the stored text checked above is still in file order.
    // The two orders must not be mixed up when an index is used.
    EXPECT_TRUE(std::is_sorted(GlobalRanking::entries.begin(), GlobalRanking::entries.end()));
    EXPECT_EQ(GlobalRanking::entries.size(), 30u);
    // The first run saves its work itself, without waiting for a later save.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

TEST_F(GlobalRankingTest, TheShippedNameResourceHoldsEnoughStorableNames) {
    // A missing resource turns into an empty list and fails the count below instead of stopping
    // the test.
    std::vector<std::string> names = GlobalRanking::SplitLines(Resources::LoadText("imena").value_or(""));
    EXPECT_GE(names.size(), 40u);
    // The set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (auto& n : names) EXPECT_TRUE(NameAndScore::IsValidName(n)) << n;
}

TEST_F(GlobalRankingTest, ComputerEntriesGrowByOneRandomStepPerWholeDayBetweenStarts) {
    struct Case {
        double hoursSince;
        int days;
    };
    // Only whole days count: 23.99 hours give none, 77 hours give 3 and 240 hours give 10.
    for (const Case& c : {Case{2, 0}, Case{23.99, 0}, Case{24, 1}, Case{3 * 24 + 5, 3}, Case{240, 10}}) {
        SCOPED_TRACE(c.hoursSince);
        GlobalRanking::ResetState();
        Store("Ann:120|Me:10|Bob:45|", "Me", Clock::Now().AddHours(-c.hoursSince).ToString());
        Start();
        EXPECT_EQ(GlobalRanking::playerName, "Me");
        // The player's score does not grow with time; it changes through contests.
        EXPECT_EQ(ScoreOf("Me"), 10);
        for (auto [name, before] : {std::pair{"Ann", 120}, std::pair{"Bob", 45}}) {
            int grown = ScoreOf(name) - before;
            if (c.days == 0) {
                EXPECT_EQ(grown, 0) << name;
            } else {
                // One step from 1 to 99 is drawn for an entry and multiplied by the days. Three
                // days with a step of 40 add 120, so the growth must divide by 3 and lie between 3
                // and 297.
                EXPECT_EQ(grown % c.days, 0) << name;
                EXPECT_GE(grown, c.days * 1) << name;
                EXPECT_LE(grown, c.days * 99) << name;
            }
        }
        EXPECT_EQ(PlayerPrefs::GetString("TimeInit"), Now());  // moved to now either way
        EXPECT_EQ(GlobalRanking::Parse(PlayerPrefs::GetString("GlobalRankings")).size(), 3u);
        // Sorted when loaded; the growth after it does not sort again.
        if (c.days == 0) EXPECT_TRUE(std::is_sorted(GlobalRanking::entries.begin(), GlobalRanking::entries.end()));
        // Removes this round's service, so the next round starts its own without the old one
        // beside it.
        Object::DestroyImmediate(GlobalRanking::Instance()->gameObject());
    }
}

TEST_F(GlobalRankingTest, EachComputerEntryDrawsItsOwnStep) {
    std::string ranking;
    // All entries begin at 0 and one day passes, so each score is the step itself. One step shared
    // by all would leave a single value in the set.
    for (int i = 0; i < 20; ++i) ranking += "c" + std::to_string(i) + ":0|";
    Store(ranking, "", Clock::Now().AddDays(-1).ToString());
    Start();
    std::set<int> scores;
    for (auto& e : GlobalRanking::entries) scores.insert(e.score);
    EXPECT_GT(scores.size(), 5u);
}

// A moment more than a day ahead (a clock set forward and back) would stop
// the growth until the clock caught up with it: it counts as unreadable.
// Within a day it stands.
TEST_F(GlobalRankingTest, AnUnreadableTimeIsTreatedAsNowSoGrowthResumes) {
    // "ahead" is a marker, replaced inside the loop because the clock moves on each round and a
    // fixed text would soon lie in the past.
    for (const std::string entry : {"yesterday-ish", "ahead", "2999-12-31 23:59:59"}) {
        // "ahead": a day and half an hour after the clock of this round.
        const std::string text = entry == "ahead" ? Clock::Now().AddHours(24.5).ToString() : entry;
        SCOPED_TRACE(text);
        GlobalRanking::ResetState();
        Debug::Clear();
        Store("Ann:120|", "", text);
        Start();
        // No growth is worked out from the bad time. The start stores the present moment in its
        // place, and the next growth counts from there.
        EXPECT_EQ(ScoreOf("Ann"), 120);
        EXPECT_EQ(PlayerPrefs::GetString("TimeInit"), Now());
        EXPECT_TRUE(Debug::Contains("\"" + text + "\" is not a date and time before tomorrow"));

        GlobalRanking::ResetState();
        // Moves the clock past a whole day, so the second start must add at least one step to the
        // 120.
        Clock::Advance(25);
        Start();
        EXPECT_GT(ScoreOf("Ann"), 120);
    }
    GlobalRanking::ResetState();
    const std::string soon = Clock::Now().AddHours(23).ToString();
    Store("Ann:120|", "", soon);
    Start();
    // 23 hours ahead is within the allowed day, so the stored text stays instead of being moved to
    // now.
    EXPECT_EQ(PlayerPrefs::GetString("TimeInit"), soon);
}

TEST_F(GlobalRankingTest, AStoredRankingKeepsWhatItCanReadAndIsRebuiltWhenNothingIsLeft) {
    Store("Ann:120|garbage|Bob:x|Cat:7|", "", Now());
    Start();
    // "garbage" has no colon and "x" is no number. The two good pieces are kept, and the save
    // below writes them without the damaged ones.
    EXPECT_EQ(GlobalRanking::entries, (Entries{{"Ann", 120}, {"Cat", 7}}));
    GlobalRanking::Instance()->SaveToPrefs();
    EXPECT_EQ(PlayerPrefs::GetString("GlobalRankings"), "Ann:120|Cat:7|");

    GlobalRanking::ResetState();
    UseNames("Lily\nCoco\n");
    // No piece of this text can be read, so the ranking is built anew from the two names of the
    // resource.
    PlayerPrefs::SetString("GlobalRankings", "no entries here");
    Start();
    EXPECT_EQ(GlobalRanking::entries.size(), 2u);
}

TEST_F(GlobalRankingTest, AContestAddsExactlyAHundredPerMultiplierToComputerEntries) {
    // The stored time is now, so no daily growth mixes with the exact sums below.
    Store("Ann:120|Me:10|Bob:45|", "Me", Now());
    GlobalRanking* ranking = Start();
    ranking->AddPointsToAllContest(1);
    EXPECT_EQ(ScoreOf("Ann"), 220);
    EXPECT_EQ(ScoreOf("Bob"), 145);
    EXPECT_EQ(ScoreOf("Me"), 10);
    // Three times a hundred on top of 220 gives 520.
    ranking->AddPointsToAllContest(3);
    EXPECT_EQ(ScoreOf("Ann"), 520);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    // The third argument is the place of the player's entry in the stored list. Without it the
    // parsed entries would lack the mark and differ from those in memory.
    EXPECT_EQ(GlobalRanking::Parse(PlayerPrefs::GetString("GlobalRankings"), nullptr,
                                   PlayerPrefs::GetInt("PlayerRankingEntry", -1)),
              GlobalRanking::entries);  // saved in list order, not re-sorted
}

// A store written before the player's entry was marked: the first entry with
// the player's name is theirs; another with that name is a computer's and
// grows like one.
TEST_F(GlobalRankingTest, ThePlayersPointsGoToTheFirstEntryWithTheirName) {
    Store("Me:10|Ann:120|Me:3|", "Me", Now());
    GlobalRanking* ranking = Start();
    // The mark counts positions in the stored text. Sorting moves Ann to the front in memory, but
    // the first Me is still piece 0 there.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerRankingEntry", -1), 0) << "marked at once, in the stored order";
    ranking->AddPointsToAll(5);
    ranking->AddPointsToPlayer(40);
    std::vector<NameAndScore> mine;
    for (auto& e : GlobalRanking::entries)
        if (e.name == "Me") mine.push_back(e);
    ASSERT_EQ(mine.size(), 2u);
    // The growth for everyone passes the marked entry by, so it gains the 40 alone: 10 + 40 = 50.
    EXPECT_EQ(mine[0], NameAndScore("Me", 50, true));
    EXPECT_FALSE(mine[1].player);
    // The other Me grows like a computer entry, by 5 times a step of at least 1, so from 3 to no
    // less than 8.
    EXPECT_GE(mine[1].score, 3 + 5);

    std::vector<NameAndScore> unmarked = GlobalRanking::entries;
    for (auto& e : unmarked) e.player = false;
    GlobalRanking::Replace(std::move(unmarked), GlobalRanking::playerName);
    // With the key gone, finding it again afterwards proves that the call saved.
    PlayerPrefs::DeleteKey("GlobalRankings");
    ranking->AddPointsToPlayer(40);  // nobody to credit, and it still saves
    EXPECT_TRUE(PlayerPrefs::HasKey("GlobalRankings"));
}

// The player's entries after a start on the given store: each one's name and score.
struct PlayerEntryCase {
    const char* what;
    const char* ranking;  // "GlobalRankings"; empty: absent
    int mark;             // "PlayerRankingEntry"; -1: absent
    bool nameIsNumber;    // "PlayerName" holds an int instead of "Ann"
    std::vector<std::pair<std::string, int>> players;
    const char* storedName;  // "PlayerName" afterwards; empty: absent
};

// The name and score of every entry marked as the player's.
std::vector<std::pair<std::string, int>> PlayersEntries() {
    std::vector<std::pair<std::string, int>> players;
    for (auto& e : GlobalRanking::entries)
        if (e.player) players.emplace_back(e.name, e.score);
    return players;
}

TEST_F(GlobalRankingTest, ThePlayerAlwaysHasExactlyOneEntryOfTheirOwn) {
    // The player is found by the mark if it fits the name, otherwise by the name, and gets a new
    // entry with 0 points if neither helps. In the row with "Bob:x", Ann is the third piece stored
    // but the second one read, and she must still be found. With no usable name or mark nobody is
    // the player, and the name key is removed.
    const PlayerEntryCase cases[] = {
        {"marked", "Bob:45|Ann:70|", 1, false, {{"Ann", 70}}, "Ann"},
        {"a store from before the mark", "Bob:45|Ann:70|", -1, false, {{"Ann", 70}}, "Ann"},
        {"the player's piece damaged", "Ann:7x|Bob:45|", 0, false, {{"Ann", 0}}, "Ann"},
        {"a mark on another name", "Bob:45|Ann:70|", 0, false, {{"Ann", 70}}, "Ann"},
        {"a mark out of range", "Bob:45|Ann:70|", 9, false, {{"Ann", 70}}, "Ann"},
        {"a mark behind a damaged piece", "Bob:x|Cat:3|Ann:70|", 2, false, {{"Ann", 70}}, "Ann"},
        {"nothing readable: rebuilt from the names", "garbage", 0, false, {{"Ann", 0}}, "Ann"},
        {"no ranking yet: built from the names", "", -1, false, {{"Ann", 0}}, "Ann"},
        {"the name unreadable, the mark tells it", "Bob:45|Ann:70|", 1, true, {{"Ann", 70}}, "Ann"},
        {"the name unreadable and nothing tells it", "Bob:45|Ann:70|", -1, true, {}, ""},
    };
    // Needed by the rows whose ranking is absent or unreadable, since those are built from this
    // resource.
    UseNames("Lily\nCoco\n");
    for (const PlayerEntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalRanking::ResetState();
        PlayerPrefs::DeleteAll();
        Debug::Clear();
        PlayerPrefs::SetString("TimeInit", Now());
        if (*c.ranking) PlayerPrefs::SetString("GlobalRankings", c.ranking);
        if (c.mark >= 0) PlayerPrefs::SetInt("PlayerRankingEntry", c.mark);
        if (c.nameIsNumber) PlayerPrefs::SetInt("PlayerName", 5);
        else PlayerPrefs::SetString("PlayerName", "Ann");
        // Saving here means that unsaved changes found after Start() could come from the service
        // alone.
        PlayerPrefs::Save();
        Start();

        // Comparing the whole list also catches a second marked entry.
        EXPECT_EQ(PlayersEntries(), c.players);
        EXPECT_EQ(GlobalRanking::playerName, c.storedName);
        EXPECT_EQ(PlayerPrefs::HasKey("PlayerName"), *c.storedName != '\0') << "absent: the prompt asks again";
        if (*c.storedName) {
            EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), c.storedName);
        }
        EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

        // What was stored reads back as the same entries, the player's marked.
        GlobalRanking::ResetState();
        // Starts again from what the first start saved; a repair that held in memory but was not
        // stored would show here.
        Start();
        EXPECT_EQ(PlayersEntries(), c.players);
    }
}

// A player named like a computer entry keeps an entry of their own: the
// computer's keeps growing, the player's points go to the player's.
TEST_F(GlobalRankingTest, APlayerNamedLikeAComputerEntryKeepsAnEntryOfTheirOwn) {
    UseNames("Lily\nCoco\n");
    PlayerPrefs::SetString("TimeInit", Now());
    Start();  // the first run, before the name prompt
    // The name already belongs to a computer entry, and a third entry is still added. The save
    // then writes the mark along with the text.
    GlobalRanking::NamePlayer("Lily");  // what the prompt does with "Lily"
    PlayerPrefs::SetString("PlayerName", "Lily");
    GlobalRanking::Instance()->SaveToPrefs();

    GlobalRanking::ResetState();
    GlobalRanking* ranking = Start();
    ASSERT_EQ(GlobalRanking::entries.size(), 3u);
    // Both entries are called Lily, so the two helpers tell them apart by the mark.
    auto computer = [] {
        for (auto& e : GlobalRanking::entries)
            if (e.name == "Lily" && !e.player) return e.score;
        ADD_FAILURE() << "the computer's Lily is gone";
        return 0;
    };
    auto player = [] {
        for (auto& e : GlobalRanking::entries)
            if (e.player) return e.score;
        ADD_FAILURE() << "the player's Lily is gone";
        return 0;
    };
    const int before = computer();
    ranking->AddPointsToAllContest(1);
    ranking->AddPointsToPlayer(40);
    EXPECT_EQ(computer(), before + 100);
    EXPECT_EQ(player(), 40);
    // The stored text keeps its format: two plain "Lily" pieces, the mark beside it.
    const Entries stored = GlobalRanking::Parse(PlayerPrefs::GetString("GlobalRankings"));
    EXPECT_EQ(std::count_if(stored.begin(), stored.end(), [](auto& e) { return e.name == "Lily"; }), 2);
    // The mark is used as an index into the stored pieces and has to lead to the Lily with the
    // player's 40 points, not to the computer's.
    EXPECT_EQ(stored[static_cast<size_t>(PlayerPrefs::GetInt("PlayerRankingEntry"))].score, 40);
}

TEST_F(GlobalRankingTest, ARankingRebuiltFromTheNamesKeepsThePlayersEntryAndPoints) {
    UseNames("Lily\nCoco\n");
    Store("Bob:45|Ann:70|", "Ann", Now());
    GlobalRanking* ranking = Start();
    // Rebuilding replaces Bob with the names from the resource but carries Ann over with her 70
    // points, which makes three entries: Lily, Coco and Ann.
    ranking->LoadFromFile();
    Entries players;
    // Collects by mark or by name, so a second or an unmarked Ann would also show up in the
    // comparison.
    for (auto& e : GlobalRanking::entries)
        if (e.player || e.name == "Ann") players.push_back(e);
    EXPECT_EQ(players, (Entries{{"Ann", 70, true}}));
    EXPECT_EQ(GlobalRanking::entries.size(), 3u);
}

TEST_F(GlobalRankingTest, DelayedGrowthWaitsItsTimeAndDiesWithTheService) {
    Store("Ann:120|", "", Now());
    GlobalRanking* ranking = Start();
    // Here 2 is the multiplier and 1.0 the delay in seconds. The waits of 0.9 and 0.2 seconds
    // check just before and just after it.
    ranking->AddPointsToAllAfterTime(2, 1.0f);
    Seconds(0.9f);
    EXPECT_EQ(ScoreOf("Ann"), 120);
    Seconds(0.2f);
    // A step is at least 1 and counts twice, so the score reaches 122 or more.
    EXPECT_GE(ScoreOf("Ann"), 122);

    int now = ScoreOf("Ann");
    ranking->AddPointsToAllAfterTime(2, 1.0f);
    // The pending growth belongs to the service and ends with it. The entries are static, so the
    // score can still be read afterwards.
    Object::DestroyImmediate(ranking->gameObject());
    Seconds(2);
    EXPECT_EQ(ScoreOf("Ann"), now);
}

TEST_F(GlobalRankingTest, ScoresStopAtTheLargestIntInsteadOfWrapping) {
    Store("Ann:2147483600|", "", Now());
    // Adding 500 would give 2147484100, which does not fit an int, so the score stops at
    // 2147483647.
    Start()->AddPointsToAllContest(5);
    EXPECT_EQ(ScoreOf("Ann"), 2147483647);
}

TEST_F(GlobalRankingTest, TheServiceAndItsOperationsAreRegisteredForScenes) {
    RegisterContestTypes();
    EXPECT_TRUE(Registry::HasType("GlobalRanking"));
    // Scenes refer to these operations by text, so renaming one without its registration would
    // break the wiring while the code still compiles.
    for (const char* m : {"LoadFromPrefs", "LoadFromFile", "SaveToPrefs", "AddPointsToAll", "AddPointsToAllContest",
                          "AddPointsToPlayer"})
        EXPECT_NE(Registry::FindMethod("GlobalRanking", m), nullptr) << m;
}

}  // namespace

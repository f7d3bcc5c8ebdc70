/*
 * Checks that preferences written through the static PlayerPrefs calls come back with the right
 * value and type after a save, a close or a lost process, whichever backend holds them.
 * PlayerPrefs keeps one open store for the whole process, so the fixtures close it in TearDown and
 * the free-standing tests close or replace it as they end. Memory tests share the backend's
 * Storage, which lets them read its commits and values and make commits fail. File tests plant or
 * edit a real SQLite file, open it, and judge the outcome by the log, by TakeTrouble and by what
 * lies in the folder.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "platform/core/Debug.h"
#include "platform/data/Clock.h"
#include "platform/data/FlushingPrefsBackend.h"
#include "platform/data/MemoryPrefsBackend.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/data/SqlitePrefsBackend.h"

using platform::Clock;
using platform::DateTime;
using platform::Debug;
using platform::MemoryPrefsBackend;
using platform::PlayerPrefs;
using platform::PrefType;
using platform::PrefsTrouble;
using platform::PrefValue;
namespace fs = std::filesystem;

namespace {

// Debug keeps its lines between tests, so without the Clear a Contains check could match a line
// that an earlier test logged.
void QuietLog() {
    Debug::SetEcho(false);
    Debug::Clear();
}

// The same behaviour is asked of the file store and of the memory store the
// other tests use; "reopen" is a new backend over the same storage.
struct StoreKind {
    // Ends up in the generated test name, where GoogleTest takes only letters, digits and
    // underscores and no duplicates within a suite.
    const char* name;
    bool sqlite;
};

// Each TEST_P runs once per StoreKind and starts on an empty store that SetUp has opened. folder_
// and storage_ belong to the fixture object, so they outlive every Reopen within a test and are
// new for the next one.
class PrefsStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        QuietLog();
        Reopen();
    }
    // TearDown runs before the members are destroyed, so the store is let go while folder_ still
    // exists.
    void TearDown() override { PlayerPrefs::CloseWithoutSaving(); }

    // Puts a new backend over the storage kept by the fixture: the same path for SQLite, the same
    // shared Storage for memory. Tests close the old store first, so that nothing pending is
    // carried over.
    void Reopen() {
        if (GetParam().sqlite)
            PlayerPrefs::Open(folder_ / "prefs.sqlite3");
        else
            PlayerPrefs::UseBackend(std::make_unique<MemoryPrefsBackend>(storage_));
    }
    // Drops the pending writes, so what can be read afterwards is only what the last commit
    // stored. This stays within one process; the test with a killed child process covers a real
    // exit.
    void CrashAndReopen() {
        PlayerPrefs::CloseWithoutSaving();
        Reopen();
    }

    TempFolder folder_;
    // Shared with each memory backend that Reopen makes, so committed values outlive the backend
    // as a file would.
    std::shared_ptr<MemoryPrefsBackend::Storage> storage_ = std::make_shared<MemoryPrefsBackend::Storage>();
};

TEST_P(PrefsStoreTest, SavedValuesSurviveCloseAndReopen) {
    PlayerPrefs::SetInt("CurrentCoins", 150);
    // The smallest int, reached by subtraction because 2147483648 does not fit an int and the
    // minus sign is applied only after the literal is read.
    PlayerPrefs::SetInt("Negative", -2147483647 - 1);
    PlayerPrefs::SetString("PlayerName", "小鸡");
    PlayerPrefs::SetString("Empty", "");
    // The explicit lengths keep the embedded NUL: 3 + 1 + 3 = 7 bytes of key and 3 bytes of value.
    // Built from the bare literals, the strings would end at "nul" and "a".
    PlayerPrefs::SetString(std::string("nul\0key", 7), std::string("a\0b", 3));
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), 150);
    EXPECT_EQ(PlayerPrefs::GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "小鸡");
    // HasKey is asked because an empty stored value must be told apart from an absent key.
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
    EXPECT_EQ(PlayerPrefs::GetString(std::string("nul\0key", 7)), std::string("a\0b", 3));
    EXPECT_FALSE(Debug::Contains("error"));
}

TEST_P(PrefsStoreTest, CloseSavesButACrashLosesOnlyUnsavedWrites) {
    PlayerPrefs::SetInt("saved", 1);
    PlayerPrefs::Save();
    // Overwrites a saved key without saving: the crash must bring back 1, not 2, and the key that
    // was never saved must be gone.
    PlayerPrefs::SetInt("saved", 2);
    PlayerPrefs::SetString("unsaved", "x");
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    CrashAndReopen();
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    PlayerPrefs::SetString("unsaved", "x");
    PlayerPrefs::Close();  // the normal quit saves
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("unsaved"), "x");
}

TEST_P(PrefsStoreTest, TypeMismatchReadsTheDefault) {
    PlayerPrefs::SetString("Filter3", "unlocked");
    PlayerPrefs::SetInt("SoundOn", 1);
    PlayerPrefs::Save();
    CrashAndReopen();
    // The kind is stored with the value. The getter of the other type returns the caller's
    // default, 7 or "none", and neither converts the entry nor removes it, as HasKey shows.
    EXPECT_EQ(PlayerPrefs::GetInt("Filter3", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("SoundOn", "none"), "none");
    EXPECT_TRUE(PlayerPrefs::HasKey("Filter3"));
    // Writing the other type replaces the value and its type.
    PlayerPrefs::SetInt("Filter3", 4);
    PlayerPrefs::Save();
    CrashAndReopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Filter3"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("Filter3", "d"), "d");
}

TEST_P(PrefsStoreTest, DeleteKeyAndDeleteAllAreSaved) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    // A delete is a pending change like a write: HasKey sees it at once, the store only with the
    // next Save.
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Save();
    CrashAndReopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    // DeleteAll and a later write go into the same save, so their order counts. Were the clearing
    // applied last, "after" would be lost as well.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 9);
    PlayerPrefs::Save();
    CrashAndReopen();
    ASSERT_EQ(PlayerPrefs::Entries().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 9);
}

TEST_P(PrefsStoreTest, ManyKeysInOneSave) {
    // The second loop turns the even keys into strings before anything is saved, so the commit
    // must store the last type written: key1998 holds "1998", while key1999 stays the int 13993.
    for (int i = 0; i < 2000; ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i * 7);
    for (int i = 0; i < 2000; i += 2) PlayerPrefs::SetString("key" + std::to_string(i), std::to_string(i));
    PlayerPrefs::Save();
    // Only the memory store counts its commits; here 3000 writes must make a single one.
    if (!GetParam().sqlite) {
        EXPECT_EQ(storage_->commits, 1);
    }
    CrashAndReopen();
    ASSERT_EQ(PlayerPrefs::Entries().size(), 2000u);
    EXPECT_EQ(PlayerPrefs::GetInt("key1999"), 1999 * 7);
    EXPECT_EQ(PlayerPrefs::GetString("key1998"), "1998");
}

TEST_P(PrefsStoreTest, EntriesListKeysInOrderWithTypes) {
    // Written as b, then a, so that the order of the entries cannot come from the order of
    // writing.
    PlayerPrefs::SetString("b", "two");
    PlayerPrefs::SetInt("a", 1);
    const auto entries = PlayerPrefs::Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].value, PrefValue::Int(1));
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(entries[1].value, PrefValue::String("two"));
}

// The lambda gives readable names, such as Stores/PrefsStoreTest.ManyKeysInOneSave/Sqlite.
INSTANTIATE_TEST_SUITE_P(Stores, PrefsStoreTest,
                         testing::Values(StoreKind{"Sqlite", true}, StoreKind{"Memory", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Base of the tests that need a real file. SetUp opens no store, because each test first prepares
// what lies at File(). The clock is held at 2024-03-05 10:15:00, since a damaged store is renamed
// with the time: this gives the suffix 20240305-101500 that the tests spell out. The clock is
// global, so TearDown hands it back to the system.
class PrefsFileTest : public testing::Test {
protected:
    void SetUp() override {
        QuietLog();
        Clock::SetNow(DateTime(2024, 3, 5, 10, 15, 0));
    }
    void TearDown() override {
        PlayerPrefs::CloseWithoutSaving();
        Clock::UseSystem();
    }
    fs::path File() const { return folder_ / "prefs.sqlite3"; }

    TempFolder folder_;
};

// A real crash: the child saves, writes more and dies without any clean-up.
TEST_F(PrefsFileTest, ASavedValueSurvivesAKilledProcess) {
    const fs::path file = File();
    // EXPECT_EXIT runs the block in a child process, and std::_Exit ends it without destructors or
    // exit handlers, so no clean-up can write the pending 999. Exit code 3 shows that the block
    // reached its end. The file is all that passes from the child to the checks below.
    EXPECT_EXIT(
        {
            PlayerPrefs::Open(file);
            PlayerPrefs::SetInt("CurrentCoins", 321);
            PlayerPrefs::Save();
            PlayerPrefs::SetInt("CurrentCoins", 999);
            std::_Exit(3);
        },
        testing::ExitedWithCode(3), "");
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), 321);
}

// Runs one or more SQL statements on a connection of its own and creates the file if there is
// none. The ASSERT macros need a void function, and a failing one leaves this helper only, not the
// calling test.
void MakeDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Stores 3000 values of 40 characters, at least 120000 bytes, and cuts the file to 4096 * 3 =
// 12288. The start of the database stays intact while pages it refers to are gone. Close must come
// first, so that the data is in the file before the cut.
void MakeTruncatedStore(const fs::path& file) {
    PlayerPrefs::Open(file);
    for (int i = 0; i < 3000; ++i) PlayerPrefs::SetString("k" + std::to_string(i), std::string(40, 'x'));
    PlayerPrefs::Close();
    fs::resize_file(file, 4096 * 3);
}

// One way to spoil a store. make must leave a file at the path it is given, as the test reads that
// file back at once.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// PrefsFileTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class DamagedStoreTest : public PrefsFileTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreWorks) {
    GetParam().make(File());
    // Read before Open, so the later comparison proves that the file set aside holds exactly the
    // bytes that were found.
    const std::string original = ReadFile(File());
    // MakeTruncatedStore runs PlayerPrefs itself; whatever that logged must not count below.
    Debug::Clear();

    PlayerPrefs::Open(File());
    const fs::path moved = folder_ / "prefs.sqlite3.damaged-20240305-101500";
    EXPECT_TRUE(Debug::Contains("error: Preferences store " + File().string() + " is damaged"));
    EXPECT_TRUE(Debug::Contains(moved.string()));
    ASSERT_TRUE(fs::exists(moved));
    EXPECT_EQ(ReadFile(moved), original);
    // The path, and not "memory", shows that the fresh store is again a file under the old name.
    EXPECT_EQ(PlayerPrefs::Describe(), File().string());
    EXPECT_TRUE(PlayerPrefs::Entries().empty());

    PlayerPrefs::SetInt("CurrentCoins", 50);
    PlayerPrefs::Close();
    // The first Open logged an error on purpose, which the last check would otherwise find.
    Debug::Clear();
    PlayerPrefs::Open(File());
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), 50);
    EXPECT_FALSE(Debug::Contains("error"));
}

// The cases range from bytes that are no database to sound databases that are not a usable
// preferences store. The header string needs its explicit length of 16 to include the closing NUL;
// with 4080 more bytes the file is 4096 long.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStoreTest,
    testing::Values(
        DamageCase{"GarbageBytes", [](const fs::path& f) { WriteFile(f, std::string(5000, '\x5a') + "garbage"); }},
        DamageCase{"SqliteHeaderThenGarbage",
                   [](const fs::path& f) { WriteFile(f, std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f')); }},
        DamageCase{"OtherTables", [](const fs::path& f) { MakeDatabase(f, "CREATE TABLE photos (id INTEGER);"); }},
        DamageCase{"PrefsTableOfAnotherShape",
                   [](const fs::path& f) {
                       MakeDatabase(f, "CREATE TABLE prefs (name TEXT, data BLOB); PRAGMA user_version = 1;");
                   }},
        DamageCase{"NewerSchemaVersion",
                   [](const fs::path& f) {
                       // The columns have the names key, kind and value; user_version 7 is the
                       // point here. A file of a newer schema is set aside rather than read as if
                       // its layout were known.
                       MakeDatabase(f, "CREATE TABLE prefs (key TEXT, kind TEXT, value); PRAGMA user_version = 7;");
                   }},
        DamageCase{"Truncated", MakeTruncatedStore}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, ADamagedStoreLeavesNoJournalBehindAndNamesDoNotClash) {
    const fs::path earlier = folder_ / "prefs.sqlite3.damaged-20240305-101500";
    // Takes the name that the move would choose first. The second store damaged within the same
    // second must get "-2", and the earlier one must keep its content.
    WriteFile(earlier, "an earlier damaged store");
    WriteFile(File(), "not a database at all, not even close......");
    // SQLite finds a journal by the name of its database, so one left behind would be taken to
    // belong to the fresh store.
    WriteFile(folder_ / "prefs.sqlite3-journal", "stale journal");

    PlayerPrefs::Open(File());
    const fs::path moved = earlier.string() + "-2";
    EXPECT_EQ(ReadFile(earlier), "an earlier damaged store");
    EXPECT_TRUE(fs::exists(moved));
    EXPECT_FALSE(fs::exists(folder_ / "prefs.sqlite3-journal"));
    PlayerPrefs::SetInt("x", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PrefsFileTest, AStoreThatCannotBeOpenedIsLeftAloneAndTheGameRunsInMemory) {
    // SQLite cannot open a folder as a database. Unlike a damaged file, it is not renamed: it
    // stays in place and the store falls back to memory.
    fs::create_directories(File());  // a folder where the file should be
    PlayerPrefs::Open(File());
    EXPECT_TRUE(Debug::Contains("cannot be opened"));
    EXPECT_TRUE(Debug::Contains("progress will not be saved"));
    EXPECT_TRUE(fs::is_directory(File()));
    EXPECT_EQ(PlayerPrefs::Describe(), "memory");
    PlayerPrefs::SetInt("CurrentCoins", 5);
    // Save succeeds because the commit to memory does; that nothing lasts is told by the log line
    // instead.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), 5);
}

TEST(PlayerPrefsSave, AFailedSaveKeepsTheChangesForTheNextOne) {
    QuietLog();
    auto storage = std::make_shared<MemoryPrefsBackend::Storage>();
    PlayerPrefs::UseBackend(std::make_unique<MemoryPrefsBackend>(storage));
    PlayerPrefs::SetInt("CurrentCoins", 70);
    // The backend shares this Storage, so the switch takes effect at its next commit.
    storage->failCommits = true;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(Debug::Contains("error: PlayerPrefs: saving to memory failed"));
    EXPECT_TRUE(storage->values.empty());
    storage->failCommits = false;
    // No new write comes before this Save: the 70 that lands is the change kept from the failed
    // one.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(storage->values.at("CurrentCoins"), PrefValue::Int(70));
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    PlayerPrefs::CloseWithoutSaving();
}

// A row the table's constraints forbid (written by another tool, or a
// file edited by hand) costs its key only: the file is readable, so it is
// neither moved aside nor reported to the player as reset.
struct OddRow {
    const char* name;
    std::vector<const char*> sql;  // each on a connection of its own
};

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside OddRow.
// Without it the parameter would be printed as raw bytes.
void PrintTo(const OddRow& row, std::ostream* os) { *os << row.name; }

class OddRowTest : public PrefsFileTest, public testing::WithParamInterface<OddRow> {};

TEST_P(OddRowTest, CostsOnlyItsKey) {
    PlayerPrefs::Open(File());
    PlayerPrefs::SetInt("CurrentCoins", 150);
    PlayerPrefs::SetString("PlayerName", "Ann");
    // Saved as a proper row first, so that the table exists and the SQL has one row to replace
    // between two good neighbours.
    PlayerPrefs::SetInt("odd", 7);
    PlayerPrefs::Close();
    // Each string gets a new connection, because NullValue edits the stored schema and a
    // connection that has already parsed it would go on with the old definition.
    for (const char* sql : GetParam().sql) MakeDatabase(File(), sql);
    Debug::Clear();

    PlayerPrefs::Open(File());
    EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), 150);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ann");
    EXPECT_TRUE(Debug::Contains("warning: PlayerPrefs: skipped the unreadable stored value of key \"odd\""));
    EXPECT_FALSE(Debug::Contains("damaged"));
    EXPECT_FALSE(fs::exists(folder_ / "prefs.sqlite3.damaged-20240305-101500"));
    EXPECT_EQ(PlayerPrefs::TakeTrouble(), PrefsTrouble::None);

    // Writing the key stores a readable value in place of the odd row.
    PlayerPrefs::SetInt("odd", 8);
    PlayerPrefs::Close();
    PlayerPrefs::Open(File());
    EXPECT_EQ(PlayerPrefs::GetInt("odd"), 8);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), 150);
}

// Removes the good row, then switches off the CHECK constraints on this connection, which would
// otherwise refuse the rows below.
constexpr const char* kForget = "DELETE FROM prefs WHERE key = 'odd'; PRAGMA ignore_check_constraints = ON; ";
// Values come in column order: key, kind, value. Odd("('odd', 'int', 1.5)") gives kForget followed
// by INSERT INTO prefs VALUES ('odd', 'int', 1.5);
std::string Odd(const char* values) { return std::string(kForget) + "INSERT INTO prefs VALUES " + values + ";"; }
// These strings are named and static because OddRow keeps bare pointers from c_str(); the pointers
// of temporaries would dangle before the tests ran.
const std::string kReal = Odd("('odd', 'int', 1.5)");
const std::string kBlob = Odd("('odd', 'string', x'00ff')");
const std::string kUnknownKind = Odd("('odd', 'float', 3)");
// The value looks like a number but is stored as text, so it disagrees with its kind; the row is
// skipped, not converted to 12.
const std::string kIntKindHoldingText = Odd("('odd', 'int', '12')");
// The key is a BLOB with the bytes of "odd". SQLite does not treat a BLOB as equal to a text, yet
// the warning must still name the key readably.
const std::string kBlobKey = Odd("(x'6f6464', 'string', 'x')");
// This is 2 to the power 40: it fits SQLite's 64-bit integers but not an int. Cut to 32 bits it
// would become 0 and pass for a real value.
const std::string kHugeInt = Odd("('odd', 'int', 1099511627776)");

// NullValue needs its three steps in order: take NOT NULL out of the stored definition, insert the
// NULL, put NOT NULL back. After the first step the definition reads ' value,', which is the text
// the last one searches for.
INSTANTIATE_TEST_SUITE_P(
    Rows, OddRowTest,
    testing::Values(OddRow{"RealValue", {kReal.c_str()}}, OddRow{"BlobValue", {kBlob.c_str()}},
                    OddRow{"UnknownKind", {kUnknownKind.c_str()}},
                    OddRow{"IntKindHoldingText", {kIntKindHoldingText.c_str()}},
                    OddRow{"KeyThatIsNotText", {kBlobKey.c_str()}}, OddRow{"IntTooBigForAnInt", {kHugeInt.c_str()}},
                    // NOT NULL cannot be switched off: the schema is edited to
                    // let the NULL in, then put back.
                    OddRow{"NullValue",
                           {"PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
                            "'value NOT NULL', 'value') WHERE name = 'prefs';",
                            "DELETE FROM prefs WHERE key = 'odd'; PRAGMA ignore_check_constraints = ON; "
                            "INSERT INTO prefs VALUES ('odd', 'int', NULL);",
                            "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
                            "' value,', ' value NOT NULL,') WHERE name = 'prefs';"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the player is told about (once) after opening a store.
struct OpeningCase {
    const char* name;
    // Prepares the path before the store is opened; it may leave nothing there, as NoStoreYet
    // does.
    std::function<void(const fs::path&)> make;
    PrefsTrouble told;
};

void PrintTo(const OpeningCase& opening, std::ostream* os) { *os << opening.name; }

class StoreTroubleTest : public PrefsFileTest, public testing::WithParamInterface<OpeningCase> {};

TEST_P(StoreTroubleTest, IsToldOnce) {
    GetParam().make(File());
    PlayerPrefs::Open(File());
    EXPECT_EQ(PlayerPrefs::TakeTrouble(), GetParam().told);
    // The first call took the trouble away, so the second has nothing left to tell.
    EXPECT_EQ(PlayerPrefs::TakeTrouble(), PrefsTrouble::None);
    PlayerPrefs::SetInt("CurrentCoins", 5);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::TakeTrouble(), PrefsTrouble::None);
}

INSTANTIATE_TEST_SUITE_P(
    Opening, StoreTroubleTest,
    testing::Values(OpeningCase{"NoStoreYet", [](const fs::path&) {}, PrefsTrouble::None},
                    OpeningCase{"DamagedAndSetAside", [](const fs::path& f) { WriteFile(f, std::string(5000, 'z')); },
                                PrefsTrouble::StartedAfresh},
                    // A folder where the file should be: the game runs on a store in memory.
                    OpeningCase{"CannotBeOpened", [](const fs::path& f) { fs::create_directories(f); },
                                PrefsTrouble::NotSaving}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerPrefsSave, FailingSavesAreToldWhenTheyStartAndAgainAfterOneLanded) {
    QuietLog();
    auto storage = std::make_shared<MemoryPrefsBackend::Storage>();
    PlayerPrefs::UseBackend(std::make_unique<MemoryPrefsBackend>(storage));
    struct Step {
        bool fails;
        PrefsTrouble told;
    };
    // Saves 2, 3 and 4 fail but only the second is told. Save 5 lands, so the failure of save 6
    // counts as a new start and is told again.
    const Step steps[] = {{false, PrefsTrouble::None},     {true, PrefsTrouble::NotSaving}, {true, PrefsTrouble::None},
                          {true, PrefsTrouble::None},      {false, PrefsTrouble::None},     {true, PrefsTrouble::NotSaving},
                          {false, PrefsTrouble::None}};
    int n = 0;
    for (const Step& step : steps) {
        // n is raised only further down, so the trace shows the index into steps, 0 to 6.
        SCOPED_TRACE(n);
        storage->failCommits = step.fails;
        // A new value in each step gives Save something to commit; without a change there would be
        // no commit to fail.
        PlayerPrefs::SetInt("CurrentCoins", ++n);
        EXPECT_EQ(PlayerPrefs::Save(), !step.fails);
        EXPECT_EQ(PlayerPrefs::TakeTrouble(), step.told);
    }
    EXPECT_EQ(storage->values.at("CurrentCoins"), PrefValue::Int(n));
    PlayerPrefs::CloseWithoutSaving();
}

// Changes that belong together (coins spent and what they bought) are
// committed together, at the end of the outermost batch.
TEST(PlayerPrefsSave, ABatchMakesItsSavesOneCommit) {
    QuietLog();
    auto storage = std::make_shared<MemoryPrefsBackend::Storage>();
    PlayerPrefs::UseBackend(std::make_unique<MemoryPrefsBackend>(storage));
    {
        // While a Batch lives, Save returns true but only notes that a commit is wanted; the end
        // of the outermost Batch carries it out.
        PlayerPrefs::Batch purchase;
        PlayerPrefs::SetInt("CurrentCoins", 350);
        EXPECT_TRUE(PlayerPrefs::Save());
        {
            PlayerPrefs::Batch inner;
            PlayerPrefs::SetString("hairCategoryDataUnlocked", "0,1,2,");
            PlayerPrefs::Save();
        }
        // The inner batch has ended but purchase is still open, so neither Save has reached the
        // storage.
        EXPECT_EQ(storage->commits, 0);
        EXPECT_TRUE(storage->values.empty());
    }
    EXPECT_EQ(storage->commits, 1);
    EXPECT_EQ(storage->values.at("CurrentCoins"), PrefValue::Int(350));
    EXPECT_EQ(storage->values.at("hairCategoryDataUnlocked"), PrefValue::String("0,1,2,"));

    // A batch that asks for no save commits nothing; the change waits for a Save.
    {
        PlayerPrefs::Batch quiet;
        PlayerPrefs::SetInt("CurrentCoins", 1);
    }
    EXPECT_EQ(storage->commits, 1);
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    PlayerPrefs::CloseWithoutSaving();
}

}  // namespace

// The browser's store writes its file out after a commit; a commit that
// failed has nothing to write, and the values stay pending for the next Save.
TEST(FlushingPrefsBackendTest, FlushesAfterEverySuccessfulCommitOnly) {
    using platform::FlushingPrefsBackend;
    using platform::MemoryPrefsBackend;
    using platform::PlayerPrefs;
    auto storage = std::make_shared<MemoryPrefsBackend::Storage>();
    int flushes = 0;
    PlayerPrefs::UseBackend(std::make_unique<FlushingPrefsBackend>(std::make_unique<MemoryPrefsBackend>(storage),
                                                                   [&] { ++flushes; }));
    PlayerPrefs::SetInt("CurrentCoins", 500);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(flushes, 1);
    EXPECT_TRUE(PlayerPrefs::Save()) << "nothing changed";
    EXPECT_EQ(flushes, 1) << "nothing to write out";
    // The failed commit leaves the count at 1 and PlayerName pending; the Save that lands later
    // brings the count to 2.
    storage->failCommits = true;
    PlayerPrefs::SetString("PlayerName", "小樱");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(flushes, 1);
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    storage->failCommits = false;
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(flushes, 2);
    EXPECT_EQ(storage->values.at("PlayerName").stringValue, "小樱");
    // The flush callback refers to the local variable flushes, so the backend must be replaced
    // before the test returns.
    PlayerPrefs::UseMemory();
}

// The page is told like the desktop: a damaged file set aside under the
// flushing store, and a stand-in in memory when no store can be had.
TEST(FlushingPrefsBackendTest, TellsTheSameTroubles) {
    using platform::FlushingPrefsBackend;
    using platform::SqlitePrefsBackend;
    Debug::SetEcho(false);
    TempFolder folder;
    WriteFile(folder / "prefs.sqlite3", std::string(5000, 'z'));
    // The SQLite backend finds the damage while it is being opened, so the trouble has to pass
    // through the flushing wrapper to reach PlayerPrefs.
    PlayerPrefs::UseBackend(
        std::make_unique<FlushingPrefsBackend>(SqlitePrefsBackend::Open(folder / "prefs.sqlite3"), [] {}));
    EXPECT_EQ(PlayerPrefs::TakeTrouble(), PrefsTrouble::StartedAfresh);
    PlayerPrefs::UseStandIn();
    EXPECT_EQ(PlayerPrefs::TakeTrouble(), PrefsTrouble::NotSaving);
    EXPECT_EQ(PlayerPrefs::TakeTrouble(), PrefsTrouble::None);
    PlayerPrefs::UseMemory();
}

#include "platform/data/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <system_error>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/data/Clock.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr int kSchemaVersion = 1;

// The kind column keeps each value's type readable with the sqlite3 tool;
// the CHECK keeps a value and its kind from disagreeing.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL,"
    " value NOT NULL,"
    " CHECK ((kind = 'int' AND typeof(value) = 'integer') OR (kind = 'string' AND typeof(value) = 'text'))"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Rollback journal (DELETE) with synchronous=EXTRA, not WAL. Between runs
// the store is then exactly one file, so moving a damaged store aside (or
// copying the data folder) is one rename and never splits a database from its
// log. EXTRA is FULL plus a sync of the folder after the journal is deleted;
// in DELETE mode that deletion is the commit, so only with it is a returned
// Save durable through a power cut. The cost, a few syncs per Save, is
// nothing at the rate the game saves. WAL's strengths (readers beside a
// writer, cheap commits) buy nothing for one process writing a few keys.
constexpr const char* kConnectionSettings = "PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA;";

enum class Status { Ok, Damaged, Failed };

struct Attempt {
    Status status = Status::Failed;
    sqlite3* db = nullptr;
    PrefMap values;
    std::string reason;
};

// Only these say the file's contents are bad. Anything else (locked, no
// permission, I/O error) is about reaching the file, and a file we merely
// cannot reach must not be moved aside.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    int rc = SQLITE_OK;
    Statement(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

Attempt Fail(sqlite3* db, int rc) {
    Attempt a;
    a.status = IsDamage(rc) ? Status::Damaged : Status::Failed;
    a.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return a;
}

Attempt Damaged(sqlite3* db, std::string reason) {
    sqlite3_close_v2(db);
    Attempt a;
    a.status = Status::Damaged;
    a.reason = std::move(reason);
    return a;
}

// Row-level findings of the check: a value or kind the table's
// constraints forbid. Such a row costs its key only (LoadRows skips it);
// the file itself is readable. CHECK constraints are not even checked (see
// QuickCheck), so only the NOT NULL findings are left to recognise.
bool IsRowFinding(const std::string& line) { return line.starts_with("NULL value in prefs."); }

// Empty string when the file's structure passes the check, else why it failed.
std::string QuickCheck(sqlite3* db, int& rc) {
    // The check verifies CHECK constraints unless told not to; a row that
    // breaks ours is one unreadable key, not a damaged file.
    if ((rc = sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return sqlite3_errmsg(db);
    std::string first;
    {
        Statement check(db, "PRAGMA quick_check");
        if ((rc = check.rc) != SQLITE_OK) return sqlite3_errmsg(db);
        while ((rc = sqlite3_step(check.stmt)) == SQLITE_ROW) {
            std::string line = ColumnText(check.stmt, 0);
            if (first.empty() && line != "ok" && !IsRowFinding(line)) first = std::move(line);
        }
        if (rc != SQLITE_DONE) return sqlite3_errmsg(db);
    }
    // Back on: the game's own writes must never store such a row.
    if ((rc = sqlite3_exec(db, "PRAGMA ignore_check_constraints = OFF", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return sqlite3_errmsg(db);
    return first.empty() ? std::string() : "integrity check failed: " + first;
}

int QueryInt(sqlite3* db, const char* sql, int& rc) {
    Statement q(db, sql);
    if ((rc = q.rc) != SQLITE_OK) return 0;
    rc = sqlite3_step(q.stmt);
    if (rc != SQLITE_ROW) return 0;
    rc = SQLITE_OK;
    return sqlite3_column_int(q.stmt, 0);
}

std::vector<std::string> PrefsColumns(sqlite3* db) {
    std::vector<std::string> names;
    Statement info(db, "PRAGMA table_info(prefs)");
    while (info.rc == SQLITE_OK && sqlite3_step(info.stmt) == SQLITE_ROW) names.push_back(ColumnText(info.stmt, 1));
    return names;
}

// Empty string when the schema is ours (creating it in an empty database).
std::string CheckSchema(sqlite3* db, int& rc) {
    const int version = QueryInt(db, "PRAGMA user_version", rc);
    if (rc != SQLITE_OK) return sqlite3_errmsg(db);
    const int objects = QueryInt(db, "SELECT count(*) FROM sqlite_master", rc);
    if (rc != SQLITE_OK) return sqlite3_errmsg(db);
    if (version == 0 && objects == 0) {
        rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? std::string() : sqlite3_errmsg(db);
    }
    if (version != kSchemaVersion)
        return "not a preferences store of this game (schema version " + std::to_string(version) + ")";
    if (PrefsColumns(db) != std::vector<std::string>{"key", "kind", "value"})
        return "wrong schema (the prefs table is missing or has other columns)";
    return {};
}

const char* TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "integer";
        case SQLITE_FLOAT: return "real number";
        case SQLITE_TEXT: return "text";
        case SQLITE_BLOB: return "blob";
        default: return "null";
    }
}

// A row the table's constraints should have kept out (a REAL or BLOB value,
// an unknown kind, a NULL, a key that is not a text) or an int too big for
// an int is skipped, so that one odd row does not cost the player the rest
// of the store. The row stays in the file until the game writes that key.
void AddRow(sqlite3_stmt* row, PrefMap& values) {
    // The types first: reading a column as text converts it.
    const bool textKey = sqlite3_column_type(row, 0) == SQLITE_TEXT;
    const int type = sqlite3_column_type(row, 2);
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    std::string key = ColumnText(row, 0), kind = ColumnText(row, 1);
    if (textKey && kind == "int" && type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX)
        values[key] = PrefValue::Int(static_cast<int>(number));
    else if (textKey && kind == "string" && type == SQLITE_TEXT)
        values[key] = PrefValue::String(ColumnText(row, 2));
    else
        Debug::LogWarning("PlayerPrefs: skipped the unreadable stored value of key \"" + key + "\" (kind \"" +
                          kind + "\", a stored " + TypeName(type) + ")");
}

int LoadRows(sqlite3* db, PrefMap& values) {
    Statement rows(db, "SELECT key, kind, value FROM prefs");
    if (rows.rc != SQLITE_OK) return rows.rc;
    int rc;
    while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) AddRow(rows.stmt, values);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Attempt TryOpen(const fs::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    if ((rc = sqlite3_exec(db, kConnectionSettings, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return Fail(db, rc);
    std::string problem = QuickCheck(db, rc);
    if (rc != SQLITE_OK) return Fail(db, rc);
    if (!problem.empty()) return Damaged(db, problem);
    problem = CheckSchema(db, rc);
    if (rc != SQLITE_OK) return Fail(db, rc);
    if (!problem.empty()) return Damaged(db, problem);
    Attempt a;
    if ((rc = LoadRows(db, a.values)) != SQLITE_OK) return Fail(db, rc);
    a.status = Status::Ok;
    a.db = db;
    return a;
}

std::string DamagedStamp() {
    const DateTime t = Clock::Now();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return buffer;
}

fs::path FreeDamagedName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + DamagedStamp();
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec) && n < 1000; ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves the file and its journal side files; empty path on failure. The
// journal must go too: left behind, it would be rolled back into the fresh
// store created under the same name.
fs::path MoveAside(const fs::path& file) {
    const fs::path target = FreeDamagedName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) return {};
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        const fs::path from = file.string() + side;
        if (fs::exists(from, ec)) fs::rename(from, target.string() + side, ec);
    }
    return target;
}

}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(sqlite3* db, fs::path file, PrefMap loaded)
    : db_(db), file_(std::move(file)), loaded_(std::move(loaded)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() { sqlite3_close_v2(db_); }

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    Attempt a = TryOpen(file);
    const bool setAside = a.status == Status::Damaged;
    if (setAside) {
        const fs::path moved = MoveAside(file);
        if (moved.empty()) {
            Debug::LogError("Preferences store " + file.string() + " is damaged (" + a.reason +
                            ") and could not be moved aside");
            return nullptr;
        }
        Debug::LogError("Preferences store " + file.string() + " is damaged (" + a.reason + "); moved it to " +
                        moved.string() + " and started a fresh store");
        a = TryOpen(file);
    }
    if (a.status != Status::Ok) {
        Debug::LogError("Preferences store " + file.string() + " cannot be opened (" + a.reason + ")");
        return nullptr;
    }
    auto backend = std::unique_ptr<SqlitePrefsBackend>(new SqlitePrefsBackend(a.db, file, std::move(a.values)));
    backend->startedAfresh_ = setAside;
    return backend;
}

bool SqlitePrefsBackend::Commit(const PrefsChanges& changes) {
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Debug::LogWarning("PlayerPrefs: " + file_.string() + ": " + sqlite3_errmsg(db_));
        return false;
    }
    if (Apply(changes) && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Debug::LogWarning("PlayerPrefs: " + file_.string() + ": " + sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SqlitePrefsBackend::Apply(const PrefsChanges& changes) {
    if (changes.clearAll && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    Statement put(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement del(db_, "DELETE FROM prefs WHERE key = ?1");
    if (put.rc != SQLITE_OK || del.rc != SQLITE_OK) return false;
    for (const auto& [key, value] : changes.keys) {
        sqlite3_stmt* s = value ? put.stmt : del.stmt;
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value && value->type == PrefType::Int) {
            sqlite3_bind_text(s, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(s, 3, value->intValue);
        } else if (value) {
            sqlite3_bind_text(s, 2, "string", -1, SQLITE_STATIC);
            sqlite3_bind_text(s, 3, value->stringValue.data(), static_cast<int>(value->stringValue.size()),
                              SQLITE_TRANSIENT);
        }
        if (sqlite3_step(s) != SQLITE_DONE) return false;
    }
    return true;
}

}  // namespace platform

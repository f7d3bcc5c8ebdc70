#pragma once
// The preferences store on disk: one SQLite database (prefs.sqlite3 in the
// data directory) with one row per key.
#include <filesystem>
#include <memory>

#include "platform/data/PrefsBackend.h"

struct sqlite3;

namespace platform {

class SqlitePrefsBackend : public PrefsBackend {
public:
    // Opens the store at `file`, creating it (and its folder) if missing.
    // A file that is not a database, has another schema or fails its
    // integrity check is moved aside to "<file>.damaged-YYYYMMDD-HHMMSS" with
    // an error line, and a fresh store takes its place. A row that breaks
    // the table's constraints (a value of another type, an unknown kind) is
    // not damage of the file: that key alone is skipped, with a warning. nullptr, with an
    // error line, when no store can be had at that path (no permission, the
    // file is locked by another process, ...): such a file is left alone.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& file);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    PrefMap LoadAll() override { return loaded_; }
    bool Commit(const PrefsChanges& changes) override;
    std::string Describe() const override { return file_.string(); }
    bool StartedAfresh() const override { return startedAfresh_; }

private:
    SqlitePrefsBackend(sqlite3* db, std::filesystem::path file, PrefMap loaded);
    bool Apply(const PrefsChanges& changes);

    sqlite3* db_;
    std::filesystem::path file_;
    PrefMap loaded_;  // what the file held when opened
    bool startedAfresh_ = false;
};

}  // namespace platform

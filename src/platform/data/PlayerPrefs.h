#pragma once
// The persistent key-value store the game keeps its progress in. Each key
// holds an int or a string. Reads and writes work on memory; Save() commits
// every change since the last Save in one transaction, so a crash loses at
// most the unsaved changes and never leaves a half-written store.
//
// Saves asked for inside a Batch become one commit at the batch's end, for
// changes that only make sense together (the coins spent and the item they
// bought). What went wrong with the store that the player should hear of
// (progress not being saved, a damaged store replaced) waits in TakeTrouble.
//
// The engine opens the store at start-up (Open, or UseMemory in tests) and
// closes it on exit; a store that is used before either starts empty in
// memory.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/PrefsBackend.h"

namespace platform {

// The store's troubles the player is told about, each once.
enum class PrefsTrouble {
    None,
    // Progress is not reaching the disk: a save failed (read-only folder,
    // full disk) or no store could be opened and the game runs in memory.
    NotSaving,
    // The stored progress was damaged, set aside, and the game started afresh.
    StartedAfresh,
};

struct PrefEntry {
    std::string key;
    PrefValue value;
};

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    // `defaultValue` also when the key holds a string.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    // `defaultValue` also when the key holds an int.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits the changes since the last Save. On failure (logged) they stay
    // pending and the next Save tries again. Inside a Batch it only asks for
    // the batch's commit and returns true.
    static bool Save();

    // While one lives, Saves are held back; when the outermost ends, one
    // Save commits everything asked for meanwhile, so the changes land
    // together or not at all (a failed commit keeps them pending together).
    // It commits on the way out of an exception too: memory already holds
    // the changes, and the store must not fall behind what the game shows.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // The oldest trouble not yet taken, or None. A failing save is reported
    // when saving starts to fail, not again until a save has succeeded.
    static PrefsTrouble TakeTrouble();

    // Engine side. Open and the Use* calls close the current store first
    // (saving it). A store that cannot be opened leaves an in-memory one in
    // its place, so the game runs on without saving.
    static void Open(const std::filesystem::path& file);
    // DataDirectory::Get() / "prefs.sqlite3".
    static void OpenDefault();
    static std::filesystem::path DefaultFile();
    static void UseMemory();
    // A store in memory in place of one that could not be had: the game
    // runs on without saving, and the player is told (NotSaving).
    static void UseStandIn();
    static void UseBackend(std::unique_ptr<PrefsBackend> backend);
    // Saves, then lets go of the store (the normal quit).
    static void Close();
    // Lets go of the store without saving, as a crash would.
    static void CloseWithoutSaving();

    // Every key with its type and value, by key (the automation driver's `prefs`).
    static std::vector<PrefEntry> Entries();
    static bool HasUnsavedChanges();
    // The open store's file, or "memory".
    static std::string Describe();
};

}  // namespace platform

#pragma once
// The persistent key-value store the game keeps its progress in. Each key
// holds an int or a string. Reads and writes work on memory; Save() commits
// every change since the last Save in one transaction, so a crash loses at
// most the unsaved changes and never leaves a half-written store.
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
    // pending and the next Save tries again.
    static bool Save();

    // Engine side. Open and the Use* calls close the current store first
    // (saving it). A store that cannot be opened leaves an in-memory one in
    // its place, so the game runs on without saving.
    static void Open(const std::filesystem::path& file);
    // DataDirectory::Get() / "prefs.sqlite3".
    static void OpenDefault();
    static void UseMemory();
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

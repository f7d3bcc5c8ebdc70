#pragma once
// The preferences store in the browser: the same SQLite store as on the
// desktop (same keys and values), its file in the data folder that the page
// keeps on IndexedDB, written out after every save. Where the browser refuses
// storage the store is in memory, and the page tells the player.
namespace platform {

class WebStorage {
public:
    static void OpenPrefs();
    // The log stays in memory and goes to the browser's console, every line:
    // a log file on browser storage would be written out with every save.
    static void KeepLogInMemory();
};

}  // namespace platform

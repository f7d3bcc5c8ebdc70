#pragma once
// Application services: data path, quit, screen sleep, pause, opening an
// address with the desktop's handler.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Application {
public:
    static const std::string& persistentDataPath() { return dataPath_; }
    static void SetPersistentDataPath(std::string path) { dataPath_ = std::move(path); }

    static void Quit() { quitRequested_ = true; }
    static bool IsQuitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

    // Screen sleep timeout; -1 is "never sleep".
    static inline int sleepTimeout = -2;
    static inline bool isHeadless = false;
    static inline bool isFocused = true;

    // Tells every component OnApplicationPause(paused).
    static void SetPaused(bool paused);

    // Opens an http(s) address with the desktop's handler, without a shell;
    // other schemes are refused. Headless runs only record it.
    static bool OpenURL(const std::string& url);
    static std::vector<std::string> TakeOpenedURLs();

private:
    static inline std::string dataPath_;
    static inline bool quitRequested_ = false;
};

}  // namespace platform

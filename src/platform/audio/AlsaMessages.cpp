#include "platform/audio/AlsaMessages.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/core/Debug.h"

namespace platform {
namespace {

// The library's error handler: (file, line, function, error, format, ...).
extern "C" void AlsaToLog(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    std::string where = std::string(file ? file : "?") + ":" + std::to_string(line) + ":(" +
                        (function ? function : "?") + ")";
    Debug::Log("ALSA lib " + where + " " + text + (err ? std::string(" (error ") + std::to_string(err) + ")" : ""));
}

using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(Handler);

}  // namespace

bool AlsaMessages::RouteToLog() {
    static const bool routed = [] {
#if defined(__linux__)
        // Kept loaded for the rest of the run: SDL loads the same library.
        void* lib = SDL_LoadObject("libasound.so.2");
        auto set = lib ? reinterpret_cast<SetHandler>(SDL_LoadFunction(lib, "snd_lib_error_set_handler")) : nullptr;
        return set && set(&AlsaToLog) == 0;
#else
        return false;
#endif
    }();
    return routed;
}

}  // namespace platform

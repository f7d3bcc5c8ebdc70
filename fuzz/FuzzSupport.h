#pragma once
// Shared by the fuzz targets. A target's checks abort, so that libFuzzer and
// the replay driver both stop on the input that broke a promise and name it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/Debug.h"

#define FUZZ_CHECK(condition)                                                                        \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                            \
        }                                                                                            \
    } while (0)

namespace fuzzsupport {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Log lines stay in memory (bounded) but are not printed: a million inputs
// would otherwise spend their time writing warnings to the terminal.
inline void QuietLog() {
    static const bool once = [] {
        platform::Debug::SetEcho(false);
        return true;
    }();
    (void)once;
    platform::Debug::Clear();
}

// Splits the first byte off as a small selector for targets that try
// several entry points on one input.
struct Split {
    uint8_t selector = 0;
    std::string_view rest;
};
inline Split TakeSelector(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    return {data[0], Text(data + 1, size - 1)};
}

}  // namespace fuzzsupport

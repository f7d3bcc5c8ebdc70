/*
 * Answers whether wide vector code may run, combining a processor check made once with switches
 * that can only narrow the result.
 */
#include "photo/WideVectors.h"

namespace {
bool g_allowed = true;
bool g_allowed512 = true;
}

bool WideVectors::Use() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has && g_allowed;
#else
    return false;
#endif
}

bool WideVectors::Use512() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vbmi");
    // Calling Use() here means Allow(false) turns off the 512-bit path too, whatever Allow512 was
    // given.
    return has && g_allowed512 && Use();
#else
    return false;
#endif
}

void WideVectors::Allow(bool allowed) { g_allowed = allowed; }

void WideVectors::Allow512(bool allowed) { g_allowed512 = allowed; }

#include "photo/WideVectors.h"

namespace {
bool g_allowed = true;
}

bool WideVectors::Use() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has && g_allowed;
#else
    return false;
#endif
}

void WideVectors::Allow(bool allowed) { g_allowed = allowed; }

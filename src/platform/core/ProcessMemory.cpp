#include "platform/core/ProcessMemory.h"

#include <cstdio>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

long long ResidentKiB() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    long long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            if (std::sscanf(line + 6, "%lld", &kib) != 1) kib = -1;
            break;
        }
    std::fclose(f);
    return kib;
}

}  // namespace

MemoryUse ProcessMemory::Now() {
    MemoryUse use;
    use.residentKiB = ResidentKiB();
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 info = mallinfo2();
    use.heapKiB = static_cast<long long>((info.uordblks + info.hblkhd) / 1024);
#endif
    return use;
}

void ProcessMemory::ReturnFreed() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform

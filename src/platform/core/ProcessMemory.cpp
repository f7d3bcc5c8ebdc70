#include "platform/core/ProcessMemory.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif

// Under AddressSanitizer malloc is the sanitizer's, which glibc's counters do not see.
#if defined(__SANITIZE_ADDRESS__)
#define CS_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CS_SANITIZER_HEAP 1
#endif
#endif
#ifdef CS_SANITIZER_HEAP
// The sanitizer runtime's own count (its public interface; the header that
// declares it is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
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
#if defined(CS_SANITIZER_HEAP)
    use.heapKiB = static_cast<long long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 info = mallinfo2();
    // Nothing in use means another allocator serves malloc: unknown, not zero.
    if (info.uordblks + info.hblkhd > 0) use.heapKiB = static_cast<long long>((info.uordblks + info.hblkhd) / 1024);
#elif defined(__EMSCRIPTEN__)
    // The browser's dlmalloc: what the WebAssembly heap holds, below the
    // size it has grown to (which it never gives back).
    const struct mallinfo info = mallinfo();
    use.heapKiB = static_cast<long long>((static_cast<size_t>(info.uordblks) + static_cast<size_t>(info.hblkhd)) / 1024);
#endif
    return use;
}

void ProcessMemory::ReturnFreed() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform

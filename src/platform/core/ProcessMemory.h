#pragma once
// What the game process holds in memory, and handing freed memory back.
//
// The resident size is what the system charges the process; the heap in use
// is what the game's allocations hold right now. They part ways because the
// allocator keeps freed pages for later, so a check for memory that grows
// over a long play looks at the heap in use, and reports both.
namespace platform {

struct MemoryUse {
    long long residentKiB = -1;  // VmRSS; -1 where the system does not tell
    long long heapKiB = -1;      // bytes handed out by malloc and not freed; -1 likewise
};

class ProcessMemory {
public:
    static MemoryUse Now();
    // Gives the pages of freed blocks back to the system (glibc keeps them
    // otherwise, and serves pictures of a few MB from its heap once a free
    // has raised its mmap threshold).
    static void ReturnFreed();
};

}  // namespace platform

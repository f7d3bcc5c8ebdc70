// Chick Style: command line entry. Everything else lives in platform/app.
#include <cstdio>

int main() {
    std::puts("chickstyle " CHICKSTYLE_VERSION);
    return 0;
}

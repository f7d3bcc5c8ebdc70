#pragma once
// Whether the picture filters may use 256-bit vectors: the CPU has AVX2
// (checked once), and tests have not asked for the 128-bit path, which they
// check as well.
class WideVectors {
public:
    static bool Use();
    static void Allow(bool allowed);
};

#pragma once
// Whether the picture filters may use 256-bit vectors (the CPU has AVX2) and
// 512-bit ones (AVX-512 F, BW and VBMI), each checked once, and tests have not
// asked for a narrower path, which they check as well.
class WideVectors {
public:
    static bool Use();
    static bool Use512();
    // Allow(false) keeps every filter to 128 bits; Allow512(false) to 256.
    static void Allow(bool allowed);
    static void Allow512(bool allowed);
};

#pragma once
// Frame time. Headless runs advance a virtual clock by exactly 1/60 s per
// frame unless a test says otherwise; the window uses real time, capped.
namespace platform {

struct Time {
    static inline float deltaTime = 0;        // this frame (fixedDeltaTime inside FixedUpdate)
    static inline float unscaledDeltaTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float time = 0;             // seconds since start, at the frame's start
    static inline double timeAsDouble = 0;
    static inline long long frameCount = 0;
    static inline long long fixedStepCount = 0;
    static inline bool inFixedStep = false;
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        fixedDeltaTime = 0.02f;
        time = 0;
        timeAsDouble = 0;
        frameCount = fixedStepCount = 0;
        inFixedStep = false;
    }
};

}  // namespace platform

#pragma once
// Runs the timed routines: resumes each one in the frame phase its wait
// names, and ends routines whose owner went away or was deactivated.
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class RoutineScheduler {
public:
    static Coroutine Start(Component* owner, Routine routine);
    static void Stop(const std::shared_ptr<RoutineState>& state);
    static void StopAllOf(const Component* owner);
    // Resumes the routines waiting for `kind` (NextFrame covers seconds,
    // frames and other routines).
    static void Resume(WaitKind kind);
    static void Clear();
    static size_t RunningCount();
    // Inside the end-of-frame phase, a new end-of-frame wait means the next frame's.
    static inline bool inEndOfFramePhase = false;
};

}  // namespace platform

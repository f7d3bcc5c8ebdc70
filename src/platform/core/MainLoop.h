#pragma once
// One frame of the game (Tick), in the order every system relies on:
// input and host messages; fixed steps (FixedUpdate, physics, routines
// waiting for the physics step); pending Starts; Update; routines waiting a
// frame or seconds; LateUpdate; animators and tweens; render; routines
// waiting for the end of the frame; deferred destroys; a requested scene load.
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class FramePhase { Input, Physics, Animate, Render, AfterFrame };

class MainLoop {
public:
    using Hook = std::function<void()>;

    // Engine subsystems plug into the phases (the UI's pointer routing into
    // Input, physics contacts into Physics, animators into Animate, ...).
    static void AddHook(FramePhase phase, const std::string& name, Hook hook);
    static void RemoveHook(const std::string& name);

    static void Tick(float deltaSeconds);
    // Runs whole frames of 1/60 s until `seconds` of virtual time passed.
    static void RunFor(float seconds, float frameSeconds = 1.0f / 60.0f);
    static void RunFrames(int frames, float frameSeconds = 1.0f / 60.0f);

    // Calls `fn` and logs (rather than propagates) an exception it throws:
    // a scene error ends the operation, not the game.
    static void Guard(const char* where, const std::function<void()>& fn);
};

}  // namespace platform

#pragma once
// A fresh world per test: no objects, no routines, time at zero, log kept quiet.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace testsupport {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Debug::SetEcho(false);
        platform::Debug::Clear();
        platform::SceneManager::ClearBuild();
        platform::World::Reset();
    }
    void TearDown() override {
        platform::World::Reset();
        platform::SceneManager::ClearBuild();
    }
    static void Frames(int n) { platform::MainLoop::RunFrames(n); }
    static void Seconds(float s) { platform::MainLoop::RunFor(s); }
};

}  // namespace testsupport

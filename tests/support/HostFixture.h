#pragma once
// A fresh world whose host is scripted: the commands the game sends wait in
// `host` for the test to read, and the test answers in the host's place.
#include <memory>

#include "platform/host/HostBridge.h"
#include "platform/host/ScriptedHost.h"
#include "support/WorldFixture.h"

namespace testsupport {

class ScriptedHostTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        platform::HostBridge::Reset();  // whatever an earlier test left queued
        auto backend = std::make_unique<platform::ScriptedHost>();
        host = backend.get();
        platform::HostBridge::SetBackend(std::move(backend));
    }
    void TearDown() override {
        platform::HostBridge::Reset();
        WorldTest::TearDown();
    }
    platform::ScriptedHost* host = nullptr;
};

}  // namespace testsupport

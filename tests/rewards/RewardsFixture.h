#pragma once
// A fresh world with the shell's test services, a frozen local clock and
// helpers to build small hand-made home scenes for the rewards.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/data/Clock.h"
#include "platform/ui/Button.h"
#include "shell/ShellTest.h"

namespace rewardstest {

// Creates every missing object of a slash path below `root`.
inline platform::GameObject* Path(platform::GameObject* root, const std::string& path) {
    platform::GameObject* at = root;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        platform::Transform* t = at->transform()->Find(part);
        if (!t) {
            platform::GameObject* child = platform::GameObject::Create(part);
            child->transform()->SetParent(at->transform(), false);
            t = child->transform();
        }
        at = t->gameObject();
        start = end + 1;
    }
    return at;
}

class RewardsTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::Clock::SetNow(*platform::DateTime::Parse("2026-03-05 09:00:00"));
    }
    void TearDown() override {
        platform::Clock::UseSystem();
        ShellTest::TearDown();
    }
    static platform::GameObject* At(const std::string& path) { return platform::GameObject::Find(path); }
    // A tap on a button as the player makes it (nothing when it is not interactable).
    static void Tap(const std::string& path) { At(path)->GetComponent<platform::Button>()->Press(); }
};

}  // namespace rewardstest

/*
 * Checks delayed actions tied to an owner component, and events that call their listeners in the
 * order they were enabled. Actions append to a shared log, so order, repeats and omissions show up
 * as plain lists. Timers are driven by stepping simulated seconds, while events run their
 * listeners inside Invoke.
 */
#include <string>
#include <vector>

#include "common/Timer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "shell/behaviours/Event.h"
#include "shell/behaviours/EventListener.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// Has no behaviour; it only gives a timer something to belong to.
class Owner : public Component {
public:
    CS_COMPONENT(Owner)
};

class TimerEventTest : public testsupport::WorldTest {
protected:
    std::vector<std::string> ran;
};
}  // namespace

TEST_F(TimerEventTest, ActionsRunInDelayOrder) {
    auto* owner = GameObject::Create("O")->AddComponent<Owner>();
    Timer::Schedule(owner, 0.8f, [&] { ran.push_back("0.8"); });
    // Scheduled second but due first. The 7 is handed to the action when it runs.
    Timer::Schedule<int>(owner, 0.2f, std::function<void(int)>([&](int v) { ran.push_back(std::to_string(v)); }), 7);
    // At 0.5 s only the 0.2 s action is due; at 1.0 s the other has run too.
    Seconds(0.5f);
    EXPECT_EQ(ran, std::vector<std::string>{"7"});
    Seconds(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"7", "0.8"}));
    Seconds(1.0f);
    EXPECT_EQ(ran.size(), 2u);  // once only
}

TEST_F(TimerEventTest, NoActionAfterTheOwnersSceneIsUnloadedOrTheOwnerHidden) {
    SceneManager::AddToBuild("A", [](Scene&) { GameObject::Create("O")->AddComponent<Owner>(); });
    SceneManager::AddToBuild("B", [](Scene&) {});
    SceneManager::LoadSceneNow("A");
    Timer::Schedule(GameObject::Find("O")->GetComponent<Owner>(), 1.0f, [&] { ran.push_back("unloaded"); });
    Seconds(0.5f);
    SceneManager::LoadSceneNow("B");
    auto* hidden = GameObject::Create("H")->AddComponent<Owner>();
    Timer::Schedule(hidden, 0.2f, [&] { ran.push_back("hidden"); });
    // Hiding cancels the action for good: showing the owner again does not bring it back.
    hidden->gameObject()->SetActive(false);
    hidden->gameObject()->SetActive(true);
    Seconds(1.5f);
    EXPECT_TRUE(ran.empty());
}

namespace {
// The object stays inactive until its event is set, because enabling is what adds the listener.
// The log is held by reference and must outlive it.
EventListener* MakeListener(const std::shared_ptr<Event>& ev, const std::string& tag, std::vector<std::string>& log) {
    auto* go = GameObject::Create(tag);
    go->SetActive(false);
    auto* l = go->AddComponent<EventListener>();
    l->attachedTo = ev;
    l->AddAction([&log, tag] { log.push_back(tag); });
    go->SetActive(true);
    return l;
}
}  // namespace

TEST_F(TimerEventTest, EventReachesEnabledListenersInEnableOrder) {
    auto ev = std::make_shared<Event>();
    auto* a = MakeListener(ev, "a", ran);
    MakeListener(ev, "b", ran);
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);  // moves to the end
    ev->Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a"}));
    ran.clear();
    // Two listeners give valid positions 0 and 1; anything outside is ignored.
    ev->InvokeOnlyOneListenerAt(2);  // equal to the count: nothing
    ev->InvokeOnlyOneListenerAt(-1);
    ev->RemoveListener(-1);
    EXPECT_TRUE(ran.empty());
    ev->InvokeOnlyOneListenerAt(1);
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(ev->listeners.size(), 1u);
}

TEST_F(TimerEventTest, AListenerChangingTheEventEndsTheWalkWithAnError) {
    auto ev = std::make_shared<Event>();
    ev->name = "ContestFinished";
    auto* a = MakeListener(ev, "a", ran);
    MakeListener(ev, "b", ran);
    // Added after the logging action, so "a" is recorded before it removes itself mid-walk. "b" is
    // then not reached.
    a->AddAction([a] { a->gameObject()->SetActive(false); });
    ev->Invoke();
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    EXPECT_TRUE(Debug::Contains("ContestFinished"));
}

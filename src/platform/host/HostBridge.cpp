/*
 * Forwards game commands straight to the backend inside Send, while answers take the slower path:
 * Post appends them to a queue and Deliver, run by the hook that Install adds, hands them to scene
 * objects. Backend, queue and mutex live in one shared State, and the mutex guards the queue.
 * Object and method names are resolved at delivery, not at posting, so a target may still appear
 * or vanish in between.
 */
#include "platform/host/HostBridge.h"

#include <deque>
#include <mutex>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Registry.h"

namespace platform {
namespace {

constexpr const char* kHookName = "host-bridge";

struct State {
    std::unique_ptr<HostBackend> backend;
    std::mutex queueMutex;
    std::deque<HostMessage> queue;
};

State& S() {
    static State s;
    return s;
}

// Short, printable form of an argument for the log (native advert JSON can be long).
std::string Brief(const std::string& text) {
    constexpr size_t kMax = 120;
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

// The first component in order that has the method registered gets the message, and later ones are
// not tried. Methods registered on GameObject itself are a fallback, so a component's method of
// the same name wins.
void DeliverOne(const HostMessage& m) {
    GameObject* go = GameObject::Find(m.object);
    if (!go) {
        Debug::LogWarning("Host message " + m.object + "." + m.method + "(\"" + Brief(m.argument) +
                          "\"): there is no object \"" + m.object + "\"; dropped");
        return;
    }
    for (const auto& c : go->components()) {
        if (!Registry::FindMethod(c->TypeName(), m.method)) continue;
        MainLoop::Guard("host message", [&] { Registry::Call(c.get(), m.method, MethodArgument{m.argument}); });
        return;
    }
    if (Registry::FindMethod("GameObject", m.method)) {
        MainLoop::Guard("host message", [&] { Registry::Call(go, m.method, MethodArgument{m.argument}); });
        return;
    }
    Debug::LogWarning("Host message " + m.object + "." + m.method + ": no component of \"" + m.object +
                      "\" has a method \"" + m.method + "\"; dropped");
}

}  // namespace

void HostBridge::SetBackend(std::unique_ptr<HostBackend> backend) { S().backend = std::move(backend); }

HostBackend* HostBridge::Backend() { return S().backend.get(); }

void HostBridge::Send(const std::string& method, const std::string& argument) {
    Debug::Log("Host command " + method + "(\"" + Brief(argument) + "\")");
    if (S().backend) S().backend->Call({method, argument});
}

void HostBridge::Send(const std::string& method) {
    Debug::Log("Host command " + method + "()");
    // nullopt keeps a call without an argument distinct from one with an empty string.
    if (S().backend) S().backend->Call({method, std::nullopt});
}

void HostBridge::Post(const std::string& object, const std::string& method, const std::string& argument) {
    std::lock_guard lock(S().queueMutex);
    S().queue.push_back({object, method, argument});
}

size_t HostBridge::PendingCount() {
    std::lock_guard lock(S().queueMutex);
    return S().queue.size();
}

void HostBridge::Deliver() {
    std::deque<HostMessage> batch;
    {
        std::lock_guard lock(S().queueMutex);
        // Swapping empties the queue in one short lock. Handlers then run unlocked, so one that
        // leads to Post does not deadlock on this non-recursive mutex.
        batch.swap(S().queue);
    }
    // Answers posted while delivering (a backend answering at once) wait for the next frame.
    for (const auto& m : batch) DeliverOne(m);
}

void HostBridge::Install() { MainLoop::AddHook(FramePhase::Input, kHookName, [] { Deliver(); }); }

void HostBridge::Reset() {
    MainLoop::RemoveHook(kHookName);
    S().backend.reset();
    // Locked only after the backend is destroyed, so anything its destructor posts is cleared too.
    std::lock_guard lock(S().queueMutex);
    S().queue.clear();
}

}  // namespace platform

/*
 * Sends commands straight to the installed backend, and holds the host's answers in a queue until
 * Deliver drains it. One static state carries the backend, the queue and the table of accepted
 * messages. Only the queue is guarded by the mutex, so the rest belongs to the main loop. Install
 * hooks Deliver into each frame, and an answer reaches a component only if Accept named its object
 * and method beforehand.
 */
#include "platform/host/HostBridge.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Registry.h"

namespace platform {
namespace {

// Install and Reset must pass the same name, as RemoveHook finds the hook by it.
constexpr const char* kHookName = "host-bridge";

struct Receiver {
    std::string type;
    std::set<std::string, std::less<>> methods;
};

struct State {
    std::unique_ptr<HostBackend> backend;
    std::mutex queueMutex;
    std::deque<HostMessage> queue;
    std::map<std::string, Receiver, std::less<>> accepted;  // by object name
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

std::string Describe(const HostMessage& m) { return "Host message " + m.object + "." + m.method + "(\"" + Brief(m.argument) + "\")"; }

// The result points into the map, so a later Accept for the same object overwrites what it shows.
const Receiver* AcceptedReceiver(const std::string& object, const std::string& method) {
    auto it = S().accepted.find(object);
    if (it == S().accepted.end() || !it->second.methods.count(method)) return nullptr;
    return &it->second;
}

void DeliverOne(const HostMessage& m) {
    const Receiver* receiver = AcceptedReceiver(m.object, m.method);
    if (!receiver) {
        Debug::LogWarning(Describe(m) + ": not a message the game takes; refused");
        return;
    }
    GameObject* go = GameObject::Find(m.object);
    if (!go) {
        Debug::LogWarning(Describe(m) + ": there is no object \"" + m.object + "\"; dropped");
        return;
    }
    // Only the first component of the accepted type is called. Returning right after the call also
    // keeps the loop from stepping on through a list the method may have changed.
    for (const auto& c : go->components()) {
        if (c->TypeName() != receiver->type) continue;
        MainLoop::Guard("host message", [&] { Registry::Call(c.get(), m.method, MethodArgument{m.argument}); });
        return;
    }
    Debug::LogWarning(Describe(m) + ": \"" + m.object + "\" has no " + receiver->type + "; dropped");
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
    // nullopt keeps this call distinct from one that sends an empty text.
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

void HostBridge::Accept(const std::string& object, const std::string& type, std::vector<std::string> methods) {
    S().accepted[object] = Receiver{type, {methods.begin(), methods.end()}};
}

bool HostBridge::Accepts(const std::string& object, const std::string& method) {
    return AcceptedReceiver(object, method) != nullptr;
}

void HostBridge::Deliver() {
    std::deque<HostMessage> batch;
    {
        std::lock_guard lock(S().queueMutex);
        // The swap keeps the lock short. Holding it during delivery would deadlock as soon as a
        // called method led to a Post on this thread.
        batch.swap(S().queue);
    }
    // Answers posted while delivering (a backend answering at once) wait for the next frame.
    for (const auto& m : batch) DeliverOne(m);
}

void HostBridge::Install() { MainLoop::AddHook(FramePhase::Input, kHookName, [] { Deliver(); }); }

// The backend is destroyed before the lock is taken, so a Post from its destructor could not
// block, and the clear would still remove that message.
void HostBridge::Reset() {
    MainLoop::RemoveHook(kHookName);
    S().backend.reset();
    std::lock_guard lock(S().queueMutex);
    S().queue.clear();
}

}  // namespace platform

#pragma once
// The seam between the game and the application around it (on a phone, the
// host activity with the publisher's advertising SDK). Commands go out by
// method name with one text argument or none; the host answers by calling a
// scene object's method by name with one text argument. Answers are queued
// (a phone's host calls from its own thread) and delivered at the start of
// the next frame, in the Input phase, so game code only ever sees them on
// the main loop.
//
// Backends: DesktopHost (the window build stands in for the SDK),
// ScriptedHost (tests and headless runs), later a JNI backend.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HostCommand {
    std::string method;
    std::optional<std::string> argument;  // none for the argument-less calls
};

struct HostMessage {
    std::string object;  // scene object name (GameObject::Find)
    std::string method;  // registered on one of its components
    std::string argument;
};

class HostBackend {
public:
    virtual ~HostBackend() = default;
    // The host's method `command.method`, called once per Send.
    virtual void Call(const HostCommand& command) = 0;
};

class HostBridge {
public:
    // The backend that receives commands (owned by the bridge). Without one
    // commands are only logged.
    static void SetBackend(std::unique_ptr<HostBackend> backend);
    static HostBackend* Backend();

    // Game side: call the host.
    static void Send(const std::string& method, const std::string& argument);
    static void Send(const std::string& method);

    // Host side: queue a call of `method(argument)` on the scene object
    // `object`. Safe from any thread.
    static void Post(const std::string& object, const std::string& method, const std::string& argument = "");
    static size_t PendingCount();

    // The host messages the game takes: on the scene object `object`, the
    // component of registered type `type` answers exactly `methods`. Every
    // other message (another object, another method, a method of another
    // component or of the object itself) is refused: logged and dropped, so
    // that a host reaches nothing of the game beyond its answers. Declaring
    // an object again replaces its methods. Main loop only.
    static void Accept(const std::string& object, const std::string& type, std::vector<std::string> methods);
    static bool Accepts(const std::string& object, const std::string& method);

    // Delivers the queued messages (the Input hook runs this). A refused
    // message, or one whose object or component is not there, is logged
    // and dropped; a failing method is logged.
    static void Deliver();
    // Adds the Input-phase hook (idempotent).
    static void Install();
    // Drops the backend, the queue and the hook (tests); what is accepted stays.
    static void Reset();

    // The object that receives the SDK's answers ("callMsg", "callFail",
    // "callChannel", native advert data).
    static inline std::string receiverObject = "ClientIdeMessage";
    // The object that receives the rewarded-video notifications.
    static inline std::string adsManagerObject = "AdsManager";
};

}  // namespace platform

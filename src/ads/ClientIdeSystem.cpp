/*
 * Turns a command into a host method name and a text, and sends both over the host bridge. Every
 * Control overload ends in IsHostCall, which logs, stores a video handler and only then sends.
 * Waiting handlers are kept by ClientIdeMessage, so this class holds no state of its own.
 */
#include "ads/ClientIdeSystem.h"

#include "ads/ClientIdeMessage.h"
#include "platform/core/Debug.h"
#include "platform/host/HostBridge.h"

using namespace platform;

const char* ClientIdeSystem::MethodName(ClientIde command) {
    switch (command) {
        case ClientIde::Interstitial: return "ADInterstitial";
        case ClientIde::Video: return "ADShowVideo";
        case ClientIde::Native: return "ADShowNative";
        case ClientIde::Toast: return "ADShowTost";
        case ClientIde::MoreExciting: return "ADShowMoreExciting";
        case ClientIde::Yscl: return "YinSiZhengCe";
        case ClientIde::Ready: return "onReady";
        case ClientIde::ChannelInfo: return "onChannelInfo";
    }
    // Reached only by a value outside the enum, such as a cast number.
    return "";
}

void ClientIdeSystem::Control(ClientIde command) { Control(command, std::string()); }

void ClientIdeSystem::Control(ClientIde command, const std::string& parameter) {
    // Passing no handler matters for Video: it clears the one still pending.
    IsHostCall(command, MethodName(command), parameter, nullptr);
}

void ClientIdeSystem::Control(ClientIde command, const std::string& parameter, bool test) {
    std::string name = MethodName(command);
    if (test) name = "Test" + name;
    // The command itself is unchanged, so "TestADShowVideo" is still treated as a Video.
    IsHostCall(command, name, parameter, nullptr);
}

void ClientIdeSystem::Control(ClientIde command, const std::string& parameter, std::function<void(bool)> handler) {
    IsHostCall(command, MethodName(command), parameter, std::move(handler));
}

void ClientIdeSystem::Control(ClientIde command, const std::string& parameter,
                              std::function<void(ChannelObj)> handler) {
    // Queued before the request goes out: a host may answer inside the call.
    if (handler) ClientIdeMessage::AwaitChannel(std::move(handler));
    IsHostCall(command, MethodName(command), parameter, nullptr);
}

void ClientIdeSystem::IsHostCall(ClientIde command, const std::string& name, const std::string& parameter,
                                 std::function<void(bool)> handler) {
    Debug::Log("ClientIde " + name + " \"" + parameter + "\"");
    // Only a video has a result; a new request replaces an unanswered one.
    if (command == ClientIde::Video) ClientIdeMessage::AwaitVideo(std::move(handler));
    // Last, because the host may answer inside the call and the handler must already be waiting.
    HostBridge::Send(name, parameter);
}

#pragma once
// Sends named commands to the host activity (the publisher's advertising SDK)
// through the platform host bridge. The host answers through ClientIdeMessage;
// the video result handler and the channel handlers wait there.
#include <functional>
#include <string>

#include "ads/ChannelObj.h"

enum class ClientIde { Interstitial, Video, Native, Toast, MoreExciting, Yscl, Ready, ChannelInfo };

class ClientIdeSystem {
public:
    // The host method name of a command ("ADShowVideo" for Video, ...).
    static const char* MethodName(ClientIde command);

    // No parameter sends "".
    static void Control(ClientIde command);
    static void Control(ClientIde command, const std::string& parameter);
    // `test` prefixes "Test" to the method name ("TestADInterstitial").
    static void Control(ClientIde command, const std::string& parameter, bool test);
    // Video (and its test form): `handler` becomes the pending result handler,
    // called at most once with true when the video was watched to the end.
    static void Control(ClientIde command, const std::string& parameter, std::function<void(bool)> handler);
    // Channel request: `handler` is queued and called with the host's settings.
    static void Control(ClientIde command, const std::string& parameter, std::function<void(ChannelObj)> handler);

private:
    // Logs the command; a Video command's `handler` replaces the pending one
    // (an empty handler clears it); then calls the host method `name`.
    static void IsHostCall(ClientIde command, const std::string& name, const std::string& parameter,
                           std::function<void(bool)> handler);
};

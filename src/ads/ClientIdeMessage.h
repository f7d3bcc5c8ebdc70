#pragma once
// Receives the host's answers: the host calls these methods by name, with one
// text argument, on the scene object that carries this component. One
// process-wide receiver; a later copy destroys itself.
#include <deque>
#include <functional>
#include <string>

#include "ads/ChannelObj.h"
#include "platform/core/Component.h"

class ClientIdeMessage : public platform::Component {
public:
    CS_COMPONENT(ClientIdeMessage)
    ClientIdeMessage() { wantsUpdate = false; }

    static ClientIdeMessage* Instance();

    // The pending rewarded-video result handler (one at a time; a new
    // request replaces it) and the queue of channel handlers, first asked
    // first answered. Process-wide: requests may be sent before the receiver
    // exists.
    static inline std::function<void(bool)> Action;
    static inline std::deque<std::function<void(ChannelObj)>> ActionCh;

    // The channel settings the host reported (defaults until it does).
    static inline ChannelObj settings;

    void Awake() override;

    void callMsg(const std::string& info);
    void callFail(const std::string& info);
    void callChannel(const std::string& json);

    // Native-advert messages: the JSON is read as a PavoNaviteAdData and
    // handed to the advert canvases (ADCanvasInfo, ADCanvasIconInfo); text
    // that is not a JSON object is logged and changes nothing.
    void callNaviteData(const std::string& json);
    void callIconNaviteData(const std::string& json);
    void IconSetActive(const std::string& text);
    void hideIconNavite();
    void hideNavite();

    static void ResetChannelSettings() { settings = ChannelObj{}; }
    // Forgets the receiver, the handlers and the settings (tests).
    static void ResetState();
};

#pragma once
// Receives the host's answers: the host calls these methods by name, with one
// text argument, on the scene object that carries this component. One
// process-wide receiver; a later copy destroys itself.
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "ads/ChannelObj.h"
#include "platform/core/Component.h"

class ClientIdeMessage : public platform::Component {
    // Changed only by the methods below.
    static inline std::function<void(bool)> Action_;
    static inline std::deque<std::function<void(ChannelObj)>> ActionCh_;
    static inline ChannelObj settings_;

public:
    CS_COMPONENT(ClientIdeMessage)
    ClientIdeMessage() { wantsUpdate = false; }

    static ClientIdeMessage* Instance();

    // The pending rewarded-video result handler (one at a time; a new
    // request replaces it) and the queue of channel handlers, first asked
    // first answered. Process-wide: requests may be sent before the receiver
    // exists.
    static inline const std::function<void(bool)>& Action = Action_;
    static inline const std::deque<std::function<void(ChannelObj)>>& ActionCh = ActionCh_;
    // The handler of the next video result (replacing an unanswered one), and
    // the pending one taken away, unanswered.
    static void AwaitVideo(std::function<void(bool)> handler) { Action_ = std::move(handler); }
    static std::function<void(bool)> TakeVideoHandler() { return std::exchange(Action_, nullptr); }
    // One more channel handler, answered after the ones before it.
    static void AwaitChannel(std::function<void(ChannelObj)> handler) { ActionCh_.push_back(std::move(handler)); }

    // The channel settings the host reported (defaults until it does).
    static inline const ChannelObj& settings = settings_;
    // Settings as the host would report them.
    static void UseChannelSettings(ChannelObj reported) { settings_ = std::move(reported); }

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

    static void ResetChannelSettings() { settings_ = ChannelObj{}; }
    // Forgets the receiver, the handlers and the settings (tests).
    static void ResetState();
};

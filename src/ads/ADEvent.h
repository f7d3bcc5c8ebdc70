#pragma once
// Adapts the settings panel to the distribution channel: once the host
// reports its channel, the support-mail line, the more-games button and the
// privacy-policy button show exactly as the channel asks.
#include "ads/ChannelObj.h"
#include "platform/core/Component.h"

class ADEvent : public platform::Component {
public:
    CS_COMPONENT(ADEvent)
    ADEvent() { wantsUpdate = false; }

    platform::Ref<platform::GameObject> Email;
    platform::Ref<platform::GameObject> MoreGame;
    platform::Ref<platform::GameObject> YsclBtn;

    void Reflect(platform::Fields& f) override;
    // Asks the host for its channel; until it answers the panel stays as authored.
    void Awake() override;

    // The host's answer.
    void ApplyChannel(const ChannelObj& channel);
    // More games / privacy policy buttons.
    void More();
    void yinsi();
};

/*
 * Asks the host for its channel on waking and shows or hides three settings entries to match the
 * answer; the two button handlers only forward a command to the host.
 */
#include "ads/ADEvent.h"

#include "ads/ClientIdeSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

using namespace platform;

void ADEvent::Reflect(Fields& f) {
    f.Field("Email", Email);
    f.Field("MoreGame", MoreGame);
    f.Field("YsclBtn", YsclBtn);
}

void ADEvent::Awake() {
    // The answer may come after this panel's scene is gone.
    ClientIdeSystem::Control(ClientIde::ChannelInfo, "",
                             std::function<void(ChannelObj)>([self = Ref<ADEvent>(this)](ChannelObj channel) {
                                 if (ADEvent* e = self.get()) e->ApplyChannel(channel);
                             }));
}

void ADEvent::ApplyChannel(const ChannelObj& channel) {
    // Each flag is applied both ways, so an entry authored visible disappears when its flag is
    // false.
    if (GameObject* go = YsclBtn.get()) go->SetActive(channel.ysclBtn);
    if (GameObject* go = MoreGame.get()) go->SetActive(channel.moreGames);
    if (GameObject* go = Email.get()) {
        go->SetActive(channel.showMail);
        // Written whatever showMail says; an empty address leaves just the prefix.
        if (Text* label = go->GetComponentInChildren<Text>(true)) label->text = "客服邮箱:" + channel.mail;
    }
}

void ADEvent::More() { ClientIdeSystem::Control(ClientIde::MoreExciting); }
void ADEvent::yinsi() { ClientIdeSystem::Control(ClientIde::Yscl); }

#include "ads/ClientIdeMessage.h"

#include "ads/ClientIdeSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/data/JsonRecords.h"

using namespace platform;

namespace {
Ref<ClientIdeMessage> instance;

bool KnownChannel(Channel c) { return static_cast<int>(c) >= 0 && static_cast<int>(c) <= static_cast<int>(Channel::other); }
bool KnownPlatform(Platform p) { return static_cast<int>(p) >= 0 && static_cast<int>(p) <= static_cast<int>(Platform::Null); }
}  // namespace

ClientIdeMessage* ClientIdeMessage::Instance() { return instance.get(); }

void ClientIdeMessage::Awake() {
    if (instance && instance.get() != this) {
        Debug::Log("销毁自身");
        Object::Destroy(gameObject());
        return;
    }
    Debug::Log("赋值自身instance");
    instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    ResetChannelSettings();
    ClientIdeSystem::Control(ClientIde::Ready);
}

void ClientIdeMessage::callMsg(const std::string& info) {
    Debug::Log("接收成功");
    if (info.empty() || !Action) return;
    // Cleared before the call: the handler may well ask for the next video.
    auto handler = std::move(Action);
    Action = nullptr;
    handler(true);
}

void ClientIdeMessage::callFail(const std::string& info) {
    Debug::Log("err：" + info);
    if (!Action) return;
    auto handler = std::move(Action);
    Action = nullptr;
    handler(false);
}

void ClientIdeMessage::callChannel(const std::string& json) {
    if (json.empty()) {
        Debug::Log("使用默认参数");
    } else {
        // Only the keys the host sent change; a key of the wrong type is
        // skipped (with a warning) and the rest still apply.
        ChannelObj read = settings;
        if (!JsonRecords::FromJsonText(json, read)) {
            Debug::LogWarning("Channel settings from the host are not a JSON object; the current ones stay.");
        } else {
            if (!KnownChannel(read.initChannel)) {
                Debug::LogWarning("Channel settings name an unknown channel; it stays " +
                                  std::to_string(static_cast<int>(settings.initChannel)) + ".");
                read.initChannel = settings.initChannel;
            }
            if (!KnownPlatform(read.platform)) {
                Debug::LogWarning("Channel settings name an unknown platform; it stays " +
                                  std::to_string(static_cast<int>(settings.platform)) + ".");
                read.platform = settings.platform;
            }
            settings = read;
        }
    }
    // The host answered, readable or not: the first asker gets what we have.
    if (ActionCh.empty()) return;
    auto handler = std::move(ActionCh.front());
    ActionCh.pop_front();
    handler(ChannelObj(settings));
}

// The advert canvases that show native adverts are not built yet; the
// messages are accepted so that the host can send them.
void ClientIdeMessage::callNaviteData(const std::string&) {}
void ClientIdeMessage::callIconNaviteData(const std::string&) {}
void ClientIdeMessage::IconSetActive(const std::string&) {}
void ClientIdeMessage::hideIconNavite() {}
void ClientIdeMessage::hideNavite() {}

void ClientIdeMessage::ResetState() {
    instance = nullptr;
    Action = nullptr;
    ActionCh.clear();
    ResetChannelSettings();
}

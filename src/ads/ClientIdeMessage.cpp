/*
 * Receives the host's text messages and turns them into three things: the answer to a pending
 * video request, updated channel settings, and adverts shown or hidden on the two canvases. The
 * handlers and settings are static, so they are shared by all receivers and last until ResetState.
 * One video handler can wait at a time, while channel handlers wait in a queue. Each handler is
 * removed before it is called, so one message answers it once.
 */
#include "ads/ClientIdeMessage.h"

#include "ads/ADCanvasIconInfo.h"
#include "ads/ADCanvasInfo.h"
#include "ads/ClientIdeSystem.h"
#include "ads/PavoNaviteAdData.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/data/JsonRecords.h"

using namespace platform;

namespace {
Ref<ClientIdeMessage> instance;

// An enum filled from text may hold a number that no name stands for, so both ends of the range
// are tested.
bool KnownChannel(Channel c) { return static_cast<int>(c) >= 0 && static_cast<int>(c) <= static_cast<int>(Channel::other); }
bool KnownPlatform(Platform p) { return static_cast<int>(p) >= 0 && static_cast<int>(p) <= static_cast<int>(Platform::Null); }
}  // namespace

ClientIdeMessage* ClientIdeMessage::Instance() { return instance.get(); }

void ClientIdeMessage::Awake() {
    // A second receiver destroys its own object and returns here, before the reset below could
    // wipe settings the first one has already been given.
    if (instance && instance.get() != this) {
        Debug::Log("销毁自身");
        Object::Destroy(gameObject());
        return;
    }
    Debug::Log("赋值自身instance");
    instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    ResetChannelSettings();
    // Comes last, so a channel answer arriving from here on is merged into settings that are
    // already reset.
    ClientIdeSystem::Control(ClientIde::Ready);
}

void ClientIdeMessage::callMsg(const std::string& info) {
    Debug::Log("接收成功");
    // Empty text does not count as an answer: the handler keeps waiting.
    if (info.empty() || !Action_) return;
    // Cleared before the call: the handler may well ask for the next video.
    auto handler = std::move(Action_);
    // A moved-from handler is not guaranteed to be empty. Setting null makes a repeated message
    // stop at the test above.
    Action_ = nullptr;
    handler(true);
}

// Here empty text does answer, with false; info is used only for the log.
void ClientIdeMessage::callFail(const std::string& info) {
    Debug::Log("err：" + info);
    if (!Action_) return;
    auto handler = std::move(Action_);
    Action_ = nullptr;
    handler(false);
}

void ClientIdeMessage::callChannel(const std::string& json) {
    if (json.empty()) {
        Debug::Log("使用默认参数");
    } else {
        // Only the keys the host sent change; a key of the wrong type is
        // skipped (with a warning) and the rest still apply.
        ChannelObj read = settings_;
        // Reading into a copy keeps settings_ whole when the text cannot be read.
        if (!JsonRecords::FromJsonText(json, read)) {
            Debug::LogWarning("Channel settings_ from the host are not a JSON object; the current ones stay.");
        } else {
            // A channel of -1, say, is put back to the current one, while the other values read
            // still apply.
            if (!KnownChannel(read.initChannel)) {
                Debug::LogWarning("Channel settings_ name an unknown channel; it stays " +
                                  std::to_string(static_cast<int>(settings_.initChannel)) + ".");
                read.initChannel = settings_.initChannel;
            }
            if (!KnownPlatform(read.platform)) {
                Debug::LogWarning("Channel settings_ name an unknown platform; it stays " +
                                  std::to_string(static_cast<int>(settings_.platform)) + ".");
                read.platform = settings_.platform;
            }
            settings_ = read;
        }
    }
    // The host answered, readable or not: the first asker gets what we have.
    if (ActionCh_.empty()) return;
    // One message serves one asker, oldest first: two waiting askers need two messages.
    auto handler = std::move(ActionCh_.front());
    ActionCh_.pop_front();
    // The handler gets a copy, so its values stay put even if it sets off another change to
    // settings_.
    handler(ChannelObj(settings_));
}

namespace {
// A native-advert message as a record; false when the text is not a JSON
// object (fields of the wrong type are skipped with a warning).
bool ReadNativeData(const std::string& json, PavoNaviteAdData& data) { return JsonRecords::FromJsonText(json, data); }
}  // namespace

void ClientIdeMessage::callNaviteData(const std::string& json) {
    Debug::Log("接受到调用命令================>");
    PavoNaviteAdData data;
    // Unreadable text leaves the card as it was.
    if (!ReadNativeData(json, data)) {
        Debug::Log("原生加载失败");
        return;
    }
    // Nothing is queued: an advert that arrives while no canvas is found is dropped after the log
    // line.
    if (ADCanvasInfo* canvas = ADCanvasInfo::Instance())
        canvas->showNativeAD(data);
    else
        Debug::Log("请添加广告预制体");
}

void ClientIdeMessage::callIconNaviteData(const std::string& json) {
    PavoNaviteAdData data;
    if (!ReadNativeData(json, data)) {
        Debug::Log("原生ICON加载失败");
        return;
    }
    // A record without adverts still brings the icon up, whereas the card ignores it.
    if (ADCanvasIconInfo* canvas = ADCanvasIconInfo::Instance())
        canvas->showNativeAD(data);
    else
        Debug::Log("请添加广告预制体");
}

void ClientIdeMessage::IconSetActive(const std::string& text) {
    // Only the exact text "true" shows the icon; "True", "1" and empty text hide it.
    if (ADCanvasIconInfo* canvas = ADCanvasIconInfo::Instance())
        canvas->SetIconActive(text == "true");
    else
        Debug::Log("请添加ICON广告预制体");
}

void ClientIdeMessage::hideIconNavite() {
    // Goes through closeNative, so the advert is forgotten too, which IconSetActive does not do.
    if (ADCanvasIconInfo* canvas = ADCanvasIconInfo::Instance())
        canvas->closeNative();
    else
        Debug::Log("请添加ICON广告预制体");
}

void ClientIdeMessage::hideNavite() {
    if (ADCanvasInfo* canvas = ADCanvasInfo::Instance())
        canvas->closeNative();
    else
        Debug::Log("请添加广告预制体");
}

// Waiting handlers are dropped without being called. With instance null, the next receiver to wake
// takes the role instead of destroying itself.
void ClientIdeMessage::ResetState() {
    instance = nullptr;
    Action_ = nullptr;
    ActionCh_.clear();
    ResetChannelSettings();
}

// What the host sends to the receiver "ClientIdeMessage": the channel
// settings JSON and the native-advert JSON records, delivered to the two
// advert canvases. Any text leaves settings the game can switch on (a known
// channel and platform), a channel answer reaches the one handler that asked
// exactly once, the advert card shows the first advert's title when the text
// holds one, and the icon advert stays on the screen. Messages addressed by
// any object and method name go through the bridge: only the declared ones
// are delivered, and a refused one changes nothing.
#include <cmath>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "ads/ADCanvasIconInfo.h"
#include "ads/ADCanvasInfo.h"
#include "ads/AdsManager.h"
#include "ads/AdsTypes.h"
#include "ads/ClientIdeMessage.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/data/JsonRecords.h"
#include "platform/host/HostBridge.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, std::make_unique<RectTransform>());
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// The two canvases as the loader scene lays them out, reduced to what the
// receiver and the canvases touch.
struct Canvases {
    ADCanvasInfo* card;
    ADCanvasIconInfo* icon;
};

Canvases MakeCanvases() {
    GameObject* cardRoot = GameObject::Create("ADCanvasInfo", std::make_unique<RectTransform>());
    auto* card = cardRoot->AddComponent<ADCanvasInfo>();
    GameObject* panel = Child(cardRoot, "Panel");
    card->panel = panel;
    card->titleText = Child(panel, "Title")->AddComponent<Text>();
    card->descText = Child(panel, "Desc")->AddComponent<Text>();
    card->sourceText = Child(panel, "Source")->AddComponent<Text>();
    card->clickText = Child(panel, "Click")->AddComponent<Text>();
    card->closeButton = Child(panel, "Close");
    panel->SetActive(false);

    GameObject* iconRoot = GameObject::Create("ADCanvasIconInfo", std::make_unique<RectTransform>());
    auto* icon = iconRoot->AddComponent<ADCanvasIconInfo>();
    GameObject* iconObject = Child(iconRoot, "Icon");
    icon->icon = iconObject;
    icon->titleText = Child(iconObject, "Title")->AddComponent<Text>();
    iconObject->SetActive(false);
    return {card, icon};
}

void CheckAdvert(const std::string& message, const Canvases& c, bool iconMessage) {
    PavoNaviteAdData expected;
    if (!JsonRecords::FromJsonText(message, expected)) return;
    if (iconMessage) {
        auto* rt = dynamic_cast<RectTransform*>(c.icon->icon->transform());
        FUZZ_CHECK(rt != nullptr);
        FUZZ_CHECK(std::fabs(rt->anchoredPosition.x) <= 400 && std::fabs(rt->anchoredPosition.y) <= 400);
        FUZZ_CHECK(c.icon->icon->activeSelf());
        return;
    }
    FUZZ_CHECK(c.card->IsShowing() == !expected.adList.empty());
    if (!expected.adList.empty()) FUZZ_CHECK(c.card->titleText->text == expected.adList.front().title);
    auto* close = dynamic_cast<RectTransform*>(c.card->closeButton->transform());
    FUZZ_CHECK(close->sizeDelta.x >= 0 && close->sizeDelta.x <= 256);
}

// "object\nmethod\nargument" posted to the bridge and delivered, with the
// receiver, the ads manager and a canvas in the scene and a video pending.
void Route(std::string_view text) {
    static const bool registered = [] {
        RegisterAdsTypes();
        return true;
    }();
    (void)registered;
    const size_t first = text.find('\n');
    const size_t second = first == std::string_view::npos ? first : text.find('\n', first + 1);
    const std::string object(text.substr(0, first));
    const std::string method(first == std::string_view::npos ? "" : text.substr(first + 1, second - first - 1));
    const std::string argument(second == std::string_view::npos ? "" : text.substr(second + 1));

    GameObject::Create(HostBridge::receiverObject)->AddComponent<ClientIdeMessage>();
    GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    GameObject* canvas = GameObject::Create("Canvas", std::make_unique<RectTransform>());
    int answers = 0;
    ClientIdeMessage::AwaitVideo([&answers](bool) { ++answers; });

    HostBridge::Post(object, method, argument);
    HostBridge::Deliver();
    const bool taken = HostBridge::Accepts(object, method);
    if (taken) FUZZ_CHECK(object == HostBridge::receiverObject || object == HostBridge::adsManagerObject);
    FUZZ_CHECK(canvas->activeSelf());
    FUZZ_CHECK(GameObject::Find(HostBridge::receiverObject) != nullptr);
    if (!taken) FUZZ_CHECK(answers == 0 && ClientIdeMessage::Action);
    const bool answering = object == HostBridge::receiverObject &&
                           (method == "callFail" || (method == "callMsg" && !argument.empty()));
    FUZZ_CHECK(answers == (answering ? 1 : 0));
    ClientIdeMessage::AwaitVideo(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietLog();
    auto [selector, text] = fuzzsupport::TakeSelector(data, size);
    const std::string message(text);

    World::Reset();
    ClientIdeMessage::ResetState();
    ClientIdeMessage receiver;
    const Canvases canvases = MakeCanvases();
    switch (selector % 5) {
    case 0: {
        int answers = 0;
        ClientIdeMessage::AwaitChannel([&answers](ChannelObj) { ++answers; });
        receiver.callChannel(message);
        FUZZ_CHECK(answers == 1);
        FUZZ_CHECK(ClientIdeMessage::ActionCh.empty());
        break;
    }
    case 1:
        receiver.callNaviteData(message);
        CheckAdvert(message, canvases, false);
        receiver.hideNavite();
        FUZZ_CHECK(!canvases.card->IsShowing());
        break;
    case 2:
        receiver.callIconNaviteData(message);
        CheckAdvert(message, canvases, true);
        receiver.IconSetActive(message);
        receiver.hideIconNavite();
        break;
    case 3: receiver.IconSetActive(message); break;
    default: Route(message); break;
    }
    const ChannelObj& s = ClientIdeMessage::settings;
    FUZZ_CHECK(static_cast<int>(s.initChannel) >= 0 && s.initChannel <= Channel::other);
    FUZZ_CHECK(static_cast<int>(s.platform) >= 0 && s.platform <= Platform::Null);
    ClientIdeMessage::ResetState();
    World::Reset();
    return 0;
}

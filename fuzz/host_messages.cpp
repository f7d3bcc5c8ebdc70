// What the host sends to the receiver "ClientIdeMessage": the channel
// settings JSON and the native-advert JSON records. Any text leaves settings
// the game can switch on (a known channel and platform), and a channel
// answer always reaches the one handler that asked, exactly once.
#include <string>

#include "FuzzSupport.h"
#include "ads/ClientIdeMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietLog();
    auto [selector, text] = fuzzsupport::TakeSelector(data, size);
    const std::string message(text);

    ClientIdeMessage::ResetState();
    ClientIdeMessage receiver;
    switch (selector % 4) {
    case 0: {
        int answers = 0;
        ClientIdeMessage::ActionCh.push_back([&answers](ChannelObj) { ++answers; });
        receiver.callChannel(message);
        FUZZ_CHECK(answers == 1);
        FUZZ_CHECK(ClientIdeMessage::ActionCh.empty());
        break;
    }
    case 1: receiver.callNaviteData(message); break;
    case 2: receiver.callIconNaviteData(message); break;
    default: receiver.IconSetActive(message); break;
    }
    const ChannelObj& s = ClientIdeMessage::settings;
    FUZZ_CHECK(static_cast<int>(s.initChannel) >= 0 && s.initChannel <= Channel::other);
    FUZZ_CHECK(static_cast<int>(s.platform) >= 0 && s.platform <= Platform::Null);
    ClientIdeMessage::ResetState();
    return 0;
}

/*
 * Defines the record that the host's channel answer is read into, with its two enums and their
 * text names. Reflect ties each member to its JSON key. Until the host sends values, channel and
 * platform are Null and the flags are off.
 */
#pragma once
// The host's distribution-channel settings, as the host reports them.
#include <string>
#include <string_view>

#include "platform/core/Fields.h"

// Runs from 0 to 17 without gaps. The range check in ClientIdeMessage uses other as its upper
// bound, so a new channel has to go before it.
enum class Channel {
    Null = 0, vivo, huawei, huawei_o, huawei_blank, test, xiaomi, oppo, vivo_rpk, vivo_o_rpk, oppo_rpk,
    oppo_o_rpk, xiaomi_rpk, xiaomi_o_rpk, huawei_rpk, huawei_o_rpk, wx, other
};
// Null is last here, at 6, so the value 0 means Android and not an unset platform.
enum class Platform { Android = 0, Ios, WebGL, Rpk, Ohter, Pc, Null };

template <>
struct platform::EnumNames<Channel> {
    // The index is the enum value: names[6] is "xiaomi" because Channel::xiaomi is 6. Both lists
    // have to change together.
    static constexpr std::string_view names[] = {
        "Null", "vivo", "huawei", "huawei_o", "huawei_blank", "test", "xiaomi", "oppo", "vivo_rpk",
        "vivo_o_rpk", "oppo_rpk", "oppo_o_rpk", "xiaomi_rpk", "xiaomi_o_rpk", "huawei_rpk", "huawei_o_rpk",
        "wx", "other"};
};
template <>
struct platform::EnumNames<Platform> {
    static constexpr std::string_view names[] = {"Android", "Ios", "WebGL", "Rpk", "Ohter", "Pc", "Null"};
};

struct ChannelObj {
    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showExit = false;
    bool showLogout = false;
    Platform platform = Platform::Null;

    // The host's JSON keys ("channelName" is the channel). `::platform`
    // because the member above hides the engine's namespace in here.
    void Reflect(::platform::Fields& f) {
        f.Field("channelName", initChannel);
        f.Field("mail", mail);
        f.Field("moreGames", moreGames);
        f.Field("ysclBtn", ysclBtn);
        f.Field("showMail", showMail);
        f.Field("showAdIcon", showAdIcon);
        f.Field("showExit", showExit);
        f.Field("showLogout", showLogout);
        f.Field("platform", platform);
    }
};

#pragma once
// The scene-set look of one calendar day. Only the background picture and
// its colour are applied; the other pictures are kept with the data for
// tile variants that may use them.
#include <memory>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

struct SignInData {
    std::shared_ptr<platform::Sprite> Bg;
    // (0, 0, 0, 0) leaves the tile's own colour.
    platform::Color BgColor = platform::Color::clear();

    std::shared_ptr<platform::Sprite> NowBg;
    platform::Color NowBgColor = platform::Color::clear();
    std::shared_ptr<platform::Sprite> TextBg;
    std::shared_ptr<platform::Sprite> TigBg;
    std::shared_ptr<platform::Sprite> ComBg;
    std::shared_ptr<platform::Sprite> ComIcon;

    void Reflect(platform::Fields& f) {
        f.Field("Bg", Bg);
        f.Field("BgColor", BgColor);
        f.Field("NowBg", NowBg);
        f.Field("NowBgColor", NowBgColor);
        f.Field("TextBg", TextBg);
        f.Field("TigBg", TigBg);
        f.Field("ComBg", ComBg);
        f.Field("ComIcon", ComIcon);
    }
};

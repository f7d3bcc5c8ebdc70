#pragma once
// The icon advert canvas: a small advert icon with its title, placed on the
// side of the screen the host asks for, shown and hidden by the host.
#include "ads/PavoNaviteAdData.h"
#include "platform/core/Component.h"

namespace platform {
class Text;
}

class ADCanvasIconInfo : public platform::Component {
public:
    CS_COMPONENT(ADCanvasIconInfo)
    ADCanvasIconInfo() { wantsUpdate = false; }

    platform::Ref<platform::GameObject> icon;
    platform::Ref<platform::Text> titleText;
    // Inset from the screen edge when the host gives none.
    float margin = 24;

    static ADCanvasIconInfo* Instance();

    void Reflect(platform::Fields& f) override;
    void Awake() override;

    // Takes the advert and its placement and shows the icon.
    void showNativeAD(const PavoNaviteAdData& data);
    void SetIconActive(bool active);
    // Hides the icon and forgets the advert.
    void closeNative();
    void IconClicked();

    bool IsIconShown() const;
    const PavoNaviteAdData& data() const { return data_; }

private:
    void Place(const PavoIconAd& where);
    PavoNaviteAdData data_;
};

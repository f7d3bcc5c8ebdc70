#pragma once
// The native advert canvas: a card over the screen with the first advert's
// title, text, source and call-to-action label, and a close button. Pictures
// are not downloaded; the card keeps its own art.
#include "ads/PavoNaviteAdData.h"
#include "platform/core/Component.h"

namespace platform {
class Text;
}

class ADCanvasInfo : public platform::Component {
public:
    CS_COMPONENT(ADCanvasInfo)
    ADCanvasInfo() { wantsUpdate = false; }

    // The card (hidden until an advert arrives) and its labels.
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> descText;
    platform::Ref<platform::Text> sourceText;
    platform::Ref<platform::Text> clickText;
    platform::Ref<platform::GameObject> closeButton;
    // Shown on the button when the advert brings no label of its own.
    std::string defaultClickText = "查看详情";

    // The loaded canvas, if any.
    static ADCanvasInfo* Instance();

    void Reflect(platform::Fields& f) override;
    // Survives scene changes, like the receiver that feeds it.
    void Awake() override;

    void showNativeAD(const PavoNaviteAdData& data);
    void closeNative();
    // The card's button and its background (the latter closes only when
    // the host's settings say so).
    void AdClicked();
    void BackgroundClicked();

    const PavoNaviteAdData& data() const { return data_; }
    bool IsShowing() const;

private:
    void PlaceCloseButton(const PavoADConfig& config);
    PavoNaviteAdData data_;
};

/*
 * Fills a card with the first advert of a record, shows it, and hides it again on a tap or on
 * request. showNativeAD writes the labels and sizes the close button before it turns the panel on,
 * so the card appears complete. The record stays in data_ for the two click handlers. Null labels,
 * panel or button are skipped one by one, and the rest is still filled in.
 */
#include "ads/ADCanvasInfo.h"

#include "common/SceneObjects.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
// Lets a card that lacks one of its labels still show the others.
void Write(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}
}  // namespace

ADCanvasInfo* ADCanvasInfo::Instance() { return SceneObjects::FindAny<ADCanvasInfo>(); }

void ADCanvasInfo::Reflect(Fields& f) {
    f.Field("panel", panel);
    f.Field("titleText", titleText);
    f.Field("descText", descText);
    f.Field("sourceText", sourceText);
    f.Field("clickText", clickText);
    f.Field("closeButton", closeButton);
    f.Field("defaultClickText", defaultClickText);
}

void ADCanvasInfo::Awake() {
    if (!gameObject()->transform()->parent()) GameObject::DontDestroyOnLoad(gameObject());
}

void ADCanvasInfo::showNativeAD(const PavoNaviteAdData& data) {
    // Returns before data_ is touched: a card already on screen stays there with its earlier
    // advert.
    if (data.adList.empty()) {
        Debug::Log("Native advert data without adverts (code " + std::to_string(data.code) + "); nothing to show.");
        return;
    }
    data_ = data;
    const PavoNaviteAdItem& ad = data.adList.front();
    Write(titleText, ad.title);
    Write(descText, ad.desc);
    // A source "X" gives "广告 · X"; without one the separator goes too.
    Write(sourceText, ad.source.empty() ? "广告" : "广告 · " + ad.source);
    Write(clickText, ad.clickBtnTxt.empty() ? defaultClickText : ad.clickBtnTxt);
    PlaceCloseButton(data.config);
    if (GameObject* p = panel.get()) p->SetActive(true);
}

void ADCanvasInfo::PlaceCloseButton(const PavoADConfig& config) {
    auto* rt = closeButton ? dynamic_cast<RectTransform*>(closeButton->transform()) : nullptr;
    if (!rt) return;
    // The host may size the close button; nonsense sizes keep the art's own.
    auto usable = [](int v) { return v >= 24 && v <= 256; };
    // Both sides must lie within 24 to 256, or neither is applied: 48 by 300 changes nothing.
    if (usable(config.closeBtnWidth) && usable(config.closeBtnHeight))
        rt->sizeDelta = {static_cast<float>(config.closeBtnWidth), static_cast<float>(config.closeBtnHeight)};
}

// Hides the panel only; data() still returns the last advert shown.
void ADCanvasInfo::closeNative() {
    if (GameObject* p = panel.get()) p->SetActive(false);
}

bool ADCanvasInfo::IsShowing() const {
    // A missing panel counts as not showing.
    GameObject* p = panel.get();
    return p && p->activeSelf();
}

void ADCanvasInfo::AdClicked() {
    const std::string id = data_.adList.empty() ? std::string() : data_.adList.front().adId;
    Debug::Log("Native advert tapped: " + id);
    closeNative();
}

void ADCanvasInfo::BackgroundClicked() {
    if (data_.config.closeBgBtn) closeNative();
}

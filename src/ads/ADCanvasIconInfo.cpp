/*
 * Places one advert icon against an edge, a corner or the centre of the screen and shows or hides
 * it. showNativeAD keeps the whole record in data_, writes the first title, lets Place position
 * the icon and only then turns it on. IconClicked later reads the id for its log line from that
 * kept record. A null label or icon reference is skipped.
 */
#include "ads/ADCanvasIconInfo.h"

#include <algorithm>

#include "common/SceneObjects.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
// Anchor 0, 0.5 or 1 along one axis for "left"/"bottom", "center", "right"/"top".
float Side(const std::string& side, const char* low, const char* high) {
    // The match is exact, so an empty side or "Left" ends up at 0.5, the centre.
    if (side == low) return 0;
    if (side == high) return 1;
    return 0.5f;
}
// The inset, kept on screen whatever the host sends.
float Inset(int fromHost, float fallback) { return fromHost > 0 ? std::min(static_cast<float>(fromHost), 400.0f) : fallback; }
}  // namespace

ADCanvasIconInfo* ADCanvasIconInfo::Instance() { return SceneObjects::FindAny<ADCanvasIconInfo>(); }

void ADCanvasIconInfo::Reflect(Fields& f) {
    f.Field("icon", icon);
    f.Field("titleText", titleText);
    f.Field("margin", margin);
}

void ADCanvasIconInfo::Awake() {
    // Only a canvas without a parent asks to outlive scene changes.
    if (!gameObject()->transform()->parent()) GameObject::DontDestroyOnLoad(gameObject());
}

void ADCanvasIconInfo::showNativeAD(const PavoNaviteAdData& data) {
    data_ = data;
    // An empty advert list blanks the title, and the icon is still placed and shown.
    if (Text* t = titleText.get()) t->text = data.adList.empty() ? std::string() : data.adList.front().title;
    Place(data.icon);
    SetIconActive(true);
}

void ADCanvasIconInfo::Place(const PavoIconAd& where) {
    auto* rt = icon ? dynamic_cast<RectTransform*>(icon->transform()) : nullptr;
    if (!rt) return;
    const Vector2 anchor{Side(where.horizontal, "left", "right"), Side(where.vertical, "bottom", "top")};
    // With both anchors and the pivot on one point, anchoredPosition is the offset between
    // matching points of the icon and its parent.
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    // Inwards from the chosen sides; a centred axis stays centred.
    const float dx = Inset(where.horizontal_num, margin), dy = Inset(where.vertical_num, margin);
    // For "right" and "top" with insets 30 and 0 and a margin of 24, the anchor is (1, 1) and the
    // position (-30, -24). The exact comparisons hold because Side returns nothing but 0, 0.5 or
    // 1.
    rt->anchoredPosition = {anchor.x == 0 ? dx : anchor.x == 1 ? -dx : 0, anchor.y == 0 ? dy : anchor.y == 1 ? -dy : 0};
}

void ADCanvasIconInfo::SetIconActive(bool active) {
    if (GameObject* go = icon.get()) go->SetActive(active);
}

// Unlike SetIconActive(false), this also clears data_, so a later tap logs an empty id.
void ADCanvasIconInfo::closeNative() {
    SetIconActive(false);
    data_ = PavoNaviteAdData{};
}

void ADCanvasIconInfo::IconClicked() {
    const std::string id = data_.adList.empty() ? std::string() : data_.adList.front().adId;
    Debug::Log("Icon advert tapped: " + id);
}

bool ADCanvasIconInfo::IsIconShown() const {
    GameObject* go = icon.get();
    return go && go->activeSelf();
}

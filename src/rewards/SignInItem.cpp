/*
 * Draws one calendar tile by writing each value straight to its labels, groups and button.
 * SetIsSignIn and SetIsClick both switch the tap hint and the number label, so the later call
 * decides what shows and their order matters. Scene parts that are not set are skipped.
 */
#include "rewards/SignInItem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get()) g->SetActive(shown);
}
void Show(const Ref<Text>& label, bool shown) {
    if (Text* t = label.get()) t->gameObject()->SetActive(shown);
}
void Write(const Ref<Text>& label, std::string text) {
    if (Text* t = label.get()) t->text = std::move(text);
}
}  // namespace

void SignInItem::Reflect(Fields& f) {
    f.Field("ItemBg", ItemBg);
    f.Field("ItemNowBg", ItemNowBg);
    f.Field("ItemIcon", ItemIcon);
    f.Field("ItemTigGroup", ItemTigGroup);
    f.Field("ItemTigText", ItemTigText);
    f.Field("ItemTextGroup", ItemTextGroup);
    f.Field("ItemText", ItemText);
    f.Field("ItemComGroup", ItemComGroup);
    f.Field("ItemComIcon", ItemComIcon);
    f.Field("ItemNumText", ItemNumText);
    f.Field("ItemRewardText", ItemRewardText);
}

void SignInItem::SetIndex(int n) {
    _index = n;
    Write(ItemText, "第" + std::to_string(n) + "天");
}

void SignInItem::SetNum(int n) {
    _num = n;
    Write(ItemNumText, std::to_string(n));
}

void SignInItem::SetReward(int coins) {
    _reward = coins;
    Write(ItemRewardText, "+" + std::to_string(coins));
    Show(ItemRewardText, coins > 0);
}

// Leaves the button alone, so openSingIn marks the tile as signed without stopping further taps.
void SignInItem::SetIsSignIn(bool v) {
    Show(ItemComGroup, v);
    Show(ItemTigGroup, !v);
    Show(ItemNumText, !v);
    _isSignIn = v;
}

// Call this after SetIsSignIn: SetIsSignIn(false) turns the hint on, and SetIsClick(false) then
// hides it for a day that cannot be signed yet.
void SignInItem::SetIsClick(bool v) {
    Show(ItemTigGroup, v);
    Show(ItemNumText, v);
    if (Button* b = button()) b->interactable = v;
    _isClick = v;
}

void SignInItem::SetIsNow(bool v) {
    Show(ItemNowBg, v);
    // The two backgrounds swap, so the picture and colour from SetBg and SetBgColor are visible
    // only while the tile is not today's.
    if (Image* bg = ItemBg.get()) bg->gameObject()->SetActive(!v);
    Write(ItemTigText, std::string("点击") + (v ? "签到" : "补签"));
    _isNow = v;
    SetIsRepair(!v);
}

void SignInItem::SetBg(std::shared_ptr<Sprite> sprite) {
    Image* bg = ItemBg.get();
    if (!bg) return;
    bg->sprite = std::move(sprite);
    bg->preserveAspect = true;
}

void SignInItem::SetBgColor(Color color) {
    if (Image* bg = ItemBg.get()) bg->color = color;
}

Button* SignInItem::button() const { return GetComponent<Button>(); }

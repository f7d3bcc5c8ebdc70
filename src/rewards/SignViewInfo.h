#pragma once
// The seven-day sign-in calendar panel: loads the week when its scene
// starts, builds the seven day tiles (six small, a large seventh) and signs
// a day when its tile is tapped. Shown and hidden by scene buttons with the
// zoom animation over its mask.
#include <string>
#include <vector>

#include "rewards/SignInData.h"
#include "rewards/SignInDate.h"
#include "rewards/SignInEvent.h"
#include "rewards/UIManagerPavo.h"

class SignInItem;

class SignViewInfo : public UIManagerPavo {
public:
    CS_COMPONENT(SignViewInfo)

    platform::Ref<platform::GameObject> GroupView;
    platform::Ref<platform::Image> MaskBg;
    platform::Ref<platform::GameObject> TopSixGroup;
    platform::Ref<platform::GameObject> FinalGroup;
    platform::Ref<SignInItem> TopSixItem;
    platform::Ref<SignInItem> FinalItem;
    std::vector<SignInData> customList;
    // Coins paid for signing each day, day 1 first (scene-set); a day past
    // the end of the list pays nothing.
    std::vector<int> dayCoins;
    SignInEvent m_Action;
    // Carried with the panel; the scene's own title label shows the text.
    std::string SetSignTitle = "签到领好礼";
    std::string SetSignTitleEN = "Sign in and receive gifts";

    std::vector<SignInDate> SignDateList;
    int SignNum = 0;

    void Reflect(platform::Fields& f) override;
    void Start() override;

    // Reads the week (a new one when there is none or it is over) and how
    // many whole days into it today is.
    void localSignInit();
    // Builds the seven tiles from the week.
    void Init();

    using UIManagerPavo::Hide;
    using UIManagerPavo::Show;
    void Show();
    void Hide();

    // The coins signing `day` (1 to 7) pays.
    int CoinsForDay(int day) const;

    // The tiles built by Init, day 1 first.
    const std::vector<platform::Ref<SignInItem>>& items() const { return items_; }

private:
    // Portrait screens match the width of 576 x 1024, landscape ones the
    // height of 1024 x 576.
    void ApplyCanvasScaling();
    SignInItem* MakeTile(int i);
    void ApplyStyle(SignInItem* item, int i) const;
    void SignIn(SignInItem* item);
    // Writes the week and pays `coins` in one commit of the store.
    void StoreSignedDay(int coins);

    std::vector<platform::Ref<SignInItem>> items_;
};

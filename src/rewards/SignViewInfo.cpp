/*
 * Builds the sign-in calendar from the stored week and turns taps into signed days and coins.
 * Start loads SignDateList and SignNum, then Init makes one tile per record and gives a tap
 * handler to the unsigned days already reached. A tap runs SignIn, which marks the day, raises
 * m_Action, then stores the week and pays. These steps share SignDateList, where day n sits at
 * index n - 1.
 */
#include "rewards/SignViewInfo.h"

#include <algorithm>

#include "common/SceneObjects.h"
#include "platform/core/GameObject.h"
#include "platform/data/Clock.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rewards/SignInItem.h"
#include "rewards/SignInWeek.h"
#include "shell/state/GameBalance.h"

using namespace platform;

void SignViewInfo::Reflect(Fields& f) {
    f.Field("GroupView", GroupView);
    f.Field("MaskBg", MaskBg);
    f.Field("TopSixGroup", TopSixGroup);
    f.Field("FinalGroup", FinalGroup);
    f.Field("TopSixItem", TopSixItem);
    f.Field("FinalItem", FinalItem);
    f.Field("customList", customList);
    f.Field("dayCoins", dayCoins);
    f.Field("m_Action", m_Action);
    f.Field("SetSignTitle", SetSignTitle);
    f.Field("SetSignTitleEN", SetSignTitleEN);
}

// localSignInit has to run before Init, whose loop would build no tiles from an empty
// SignDateList.
void SignViewInfo::Start() {
    ApplyCanvasScaling();
    localSignInit();
    Init();
}

void SignViewInfo::ApplyCanvasScaling() {
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    const Vector2 screen = Canvas::ScreenSize();
    const bool landscape = screen.x > screen.y;
    // The shorter side spans 576 units: 1080 x 1920 and 1920 x 1080 both give 1080 / 576 = 1.875.
    canvas->SetScaleFactor(landscape ? screen.y / 576.0f : screen.x / 576.0f);
}

void SignViewInfo::localSignInit() {
    const DateTime now = Clock::Now();
    SignDateList = SignInWeek::Load(now);
    SignNum = SignInWeek::DaysSinceStart(SignDateList, now);
}

void SignViewInfo::Init() {
    UIManagerPavo::Init(GroupView.get(), MaskBg.get());
    if (!TopSixItem || !FinalItem) throw SceneError("There is no 'TopSixItem' or 'FinalItem' tile on the calendar!");
    if (!TopSixGroup || !FinalGroup) throw SceneError("There is no 'TopSixGroup' or 'FinalGroup' on the calendar!");
    const DateTime now = Clock::Now();
    items_.clear();
    for (int i = 0; i < SignInWeek::kDays && i < static_cast<int>(SignDateList.size()); ++i) {
        SignInItem* item = MakeTile(i);
        items_.push_back(item);
        ApplyStyle(item, i);
        item->SetReward(CoinsForDay(i + 1));
        const SignInDate& day = SignDateList[i];
        item->SetIsSignIn(day.sign);
        // Needed after SetIsSignIn(false), which has just turned the tap hint on; a day still to
        // come keeps this state.
        item->SetIsClick(false);
        item->SetIsRepair(false);
        // With SignNum 2, indexes 0 to 2 go on and 3 to 6 stay untappable. A negative SignNum
        // leaves all the tiles untappable.
        if (i > SignNum) continue;  // a day still to come
        item->SetIsNow(SignInWeek::IsToday(day.dateVal, now));
        if (day.sign) continue;
        item->SetIsClick(true);
        Ref<SignViewInfo> self(this);
        Ref<SignInItem> tile(item);
        if (Button* b = item->button())
            b->onClick.AddListener([self, tile] {
                if (self && tile) self->SignIn(tile.get());
            });
    }
}

SignInItem* SignViewInfo::MakeTile(int i) {
    const bool last = i == SignInWeek::kDays - 1;
    SignInItem* original = last ? FinalItem.get() : TopSixItem.get();
    GameObject* parent = last ? FinalGroup.get() : TopSixGroup.get();
    SignInItem* item = platform::Instantiate(original, parent->transform(), false);
    item->gameObject()->SetActive(true);
    // SignIn reads this number back to find the day's record and coins, so it must stay one above
    // the index.
    item->SetIndex(i + 1);
    // The group's layout places the tile; it starts at the group's centre.
    Transform* t = item->transform();
    if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->anchoredPosition = {0, 0};
    t->localScale = {1, 1, 1};
    return item;
}

void SignViewInfo::ApplyStyle(SignInItem* item, int i) const {
    // A customList shorter than the week is allowed: the remaining tiles keep the look of the tile
    // they were copied from.
    if (i >= static_cast<int>(customList.size())) return;
    const SignInData& style = customList[i];
    if (style.Bg) item->SetBg(style.Bg);
    if (!(style.BgColor == Color::clear())) item->SetBgColor(style.BgColor);
}

void SignViewInfo::SignIn(SignInItem* item) {
    item->openSingIn();
    const int day = item->index();
    const bool known = day >= 1 && day <= static_cast<int>(SignDateList.size());
    // The tile stays tappable once signed; only the first tap on a day pays.
    const bool firstTap = known && !SignDateList[day - 1].sign;
    // Follows the firstTap test, which reads the old flag, and precedes the event, so handlers
    // find the day already marked.
    if (known) SignDateList[day - 1].sign = true;
    m_Action.Invoke(day, item->isNow());
    StoreSignedDay(firstTap ? CoinsForDay(day) : 0);
}

int SignViewInfo::CoinsForDay(int day) const {
    if (day < 1 || day > static_cast<int>(dayCoins.size())) return 0;
    // With dayCoins {10, 20}, day 1 gives 10 and day 3 gives 0. A negative entry also counts as 0,
    // which hides the tile's reward label.
    return std::max(0, dayCoins[static_cast<size_t>(day - 1)]);
}

void SignViewInfo::StoreSignedDay(int coins) {
    // The signed day and its coins reach the store in one commit: a game
    // ended between two saves would keep the day signed and the coins unpaid.
    PlayerPrefs::Batch signing;
    // Both writes must happen while `signing` is alive, so it is declared first and lasts to the
    // end of the method.
    SignInWeek::Store(SignDateList);
    GameBalance* balance = GameBalance::Instance();
    if (coins > 0 && balance) balance->AddCoins(coins);
}

void SignViewInfo::Show() {
    PanelZoomIn();
    MaskBgTweenr(true);
}

void SignViewInfo::Hide() {
    PanelZoomOut();
    MaskBgTweenr(false);
}

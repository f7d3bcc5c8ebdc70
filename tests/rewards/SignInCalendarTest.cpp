// The sign-in calendar panel on a hand-built home scene: which tiles can be
// signed on which day, their hints, signing (stored at once), the listeners,
// and the panel's zoom and mask animations.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "platform/data/MemoryPrefsBackend.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/RewardsFixture.h"
#include "rewards/SetSignIn.h"
#include "rewards/SignInItem.h"
#include "rewards/SignInWeek.h"
#include "rewards/SignViewInfo.h"

using namespace platform;
using rewardstest::Path;

namespace {

// Checks the sign-in panel by loading a home scene that builds it anew, then reading the tiles,
// the stored week and the recorded sign-ins. The clock is set before the scene is loaded, because
// the week and the tile states shown follow from the day at loading. The preference store outlives
// a reload, so a second load stands for the player coming back on a later day. Tile states are
// reduced to one word each, so that a whole week compares as a list. The last two tests leave the
// days aside and step through opening and closing.
constexpr const char* kPanel = "Canvas/PopUps/PopUpSignIn";

// A tile template with every part the calendar sets.
SignInItem* MakeTemplate(GameObject* parent, const std::string& name) {
    // Path creates only what is missing and returns the deepest object. "TextGroup/Text" therefore
    // lands inside the TextGroup made the line before, and "Tig/Text" and "Com/Icon" join their
    // groups in the same way.
    GameObject* tile = Path(parent, name);
    tile->AddComponent<Image>();
    tile->AddComponent<Button>();
    auto* item = tile->AddComponent<SignInItem>();
    item->ItemBg = Path(tile, "Bg")->AddComponent<Image>();
    item->ItemNowBg = Path(tile, "NowBg");
    item->ItemIcon = Path(tile, "Icon")->AddComponent<Image>();
    item->ItemTextGroup = Path(tile, "TextGroup");
    item->ItemText = Path(tile, "TextGroup/Text")->AddComponent<Text>();
    item->ItemTigGroup = Path(tile, "Tig");
    item->ItemTigText = Path(tile, "Tig/Text")->AddComponent<Text>();
    item->ItemNumText = Path(tile, "Num")->AddComponent<Text>();
    item->ItemComGroup = Path(tile, "Com");
    item->ItemComIcon = Path(tile, "Com/Icon")->AddComponent<Image>();
    item->ItemRewardText = Path(tile, "Reward")->AddComponent<Text>();
    // The today background, the signed mark and the hint start hidden, so a tile shows one only
    // where the calendar has switched it on. Tiles() relies on this when it reads ItemComGroup and
    // ItemTigGroup.
    item->ItemNowBg->SetActive(false);
    item->ItemComGroup->SetActive(false);
    item->ItemTigGroup->SetActive(false);
    return item;
}

class SignInCalendarTest : public rewardstest::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // The builder runs when the scene is loaded, so view and listener stay null until then.
        // Each load replaces them, and pointers to tiles or panel parts taken before a reload must
        // not be used after it.
        SceneManager::AddToBuild("HomeScene", [this](Scene&) { Build(); });
    }

    void Build() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // Together with the canvas name this gives the path in kPanel, which the taps use;
        // renaming an object here breaks them.
        GameObject* panel = Path(canvas, "PopUps/PopUpSignIn");
        view = panel->AddComponent<SignViewInfo>();
        listener = panel->AddComponent<SetSignIn>();
        view->m_Action.listeners.push_back(Ref<Component>(listener));
        // Records what the panel announces, as the day number counted from 1 and whether it was
        // today's sign-in (true) or a make-up (false).
        view->m_Action.AddListener([this](int day, bool today) { signs.push_back({day, today}); });
        view->MaskBg = Path(panel, "MaskBg")->AddComponent<Image>();
        // Made directly rather than with Path so that it gets a RectTransform; the transition test
        // casts its transform to that type and moves its anchored position.
        GameObject* body = GameObject::Create("GroupView", std::make_unique<RectTransform>());
        body->transform()->SetParent(panel->transform(), false);
        body->AddComponent<CanvasGroup>();
        view->GroupView = body;
        view->TopSixGroup = Path(body, "TopSixGroup");
        view->FinalGroup = Path(body, "FinalGroup");
        GameObject* templates = Path(body, "Templates");
        view->TopSixItem = MakeTemplate(templates, "Day");
        view->FinalItem = MakeTemplate(templates, "Day7");
        // Hides both templates through their parent, while their own active flags stay on.
        templates->SetActive(false);
        // Mask and body start hidden, which is the closed state that Show has to open from.
        view->MaskBg->gameObject()->SetActive(false);
        body->SetActive(false);
    }

    // Enters the home scene on the clock's current day.
    void Enter() {
        // Drops the sign-ins of an earlier visit, so after a second Enter the list holds only what
        // was tapped since.
        signs.clear();
        SceneManager::LoadSceneNow("HomeScene");
        Frames(1);
    }
    // Opens the panel as its button would and waits for the zoom to end.
    void Open() {
        view->Show();
        // Longer than the zoom, which has settled at full size 0.4 seconds after Show.
        Seconds(0.5f);
    }
    // The text must be a valid date and time, because the parse result is dereferenced directly.
    static void SetDay(const char* when) { Clock::SetNow(*DateTime::Parse(when)); }

    // Days count from 1 and the list from 0, so day 7 reads index 6. at() throws for a day outside
    // the list instead of reading past it.
    SignInItem* Tile(int day) const { return view->items().at(day - 1).get(); }
    // Reads the object's own flag and not its parents', so tiles can be judged while the panel is
    // closed, as the first test does.
    static bool Shown(const Ref<GameObject>& go) { return go->activeSelf(); }
    static bool Shown(const Ref<Text>& t) { return t->gameObject()->activeSelf(); }
    static bool Clickable(SignInItem* tile) { return tile->button()->interactable; }

    // Each tile as one word: signed, today, make-up or future.
    std::vector<std::string> Tiles() const {
        // The signed mark is looked at first, because a make-up tile stays tappable after it was
        // signed and could otherwise still count as "make-up". A future day needs both a dead
        // button and no hint. A mixed state becomes "?", which no expected list contains, so it
        // fails the comparison.
        std::vector<std::string> out;
        for (int d = 1; d <= 7; ++d) {
            SignInItem* t = Tile(d);
            if (Shown(t->ItemComGroup)) out.push_back("signed");
            else if (Clickable(t) && t->ItemTigText->text == "点击签到") out.push_back("today");
            else if (Clickable(t) && t->ItemTigText->text == "点击补签") out.push_back("make-up");
            else if (!Clickable(t) && !Shown(t->ItemTigGroup)) out.push_back("future");
            else out.push_back("?");
        }
        return out;
    }

    SignViewInfo* view = nullptr;
    SetSignIn* listener = nullptr;
    std::vector<std::pair<int, bool>> signs;
};

TEST_F(SignInCalendarTest, OnTheFirstDayOnlyDayOneCanBeSignedAsToday) {
    SetDay("2026-03-05 09:00:00");
    Enter();
    ASSERT_EQ(view->items().size(), 7u);
    // SignNum is the distance in days from the first date of the week: 0 on the day the week
    // begins, 2 on the third day.
    EXPECT_EQ(view->SignNum, 0);
    EXPECT_EQ(view->SignDateList.front().dateVal, "2026-03-05");
    // Seven dates in a row, both ends included: 5 March plus six days is 11 March.
    EXPECT_EQ(view->SignDateList.back().dateVal, "2026-03-11");
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"today", "future", "future", "future", "future", "future", "future"}));
    EXPECT_TRUE(Shown(Tile(1)->ItemNowBg));
    // Today's tile shows its special background in place of the normal one, so exactly one of the
    // two is on.
    EXPECT_FALSE(Tile(1)->ItemBg->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(Tile(1)->ItemNumText));
    EXPECT_FALSE(Shown(Tile(2)->ItemNumText));
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(Tile(d)->ItemText->text, "第" + std::to_string(d) + "天");
    // Days 1 to 6 under the small group, the seventh under its own.
    EXPECT_EQ(view->TopSixGroup->transform()->childCount(), 6);
    EXPECT_EQ(view->FinalGroup->transform()->childCount(), 1);
    EXPECT_EQ(Tile(7)->transform()->parent(), view->FinalGroup->transform());
}

TEST_F(SignInCalendarTest, SigningStoresTheWeekAtOnceAndTellsTheListeners) {
    // A real store file, so that "saved" means written to disk.
    const auto file = std::filesystem::temp_directory_path() / "chickstyle_signin_saved.sqlite3";
    // Clears what an interrupted earlier run may have left, which would otherwise bring an already
    // signed week into this test.
    std::filesystem::remove(file);
    PlayerPrefs::Open(file);
    SetDay("2026-03-05 09:00:00");
    Enter();
    Open();
    // "[0]" picks a child by its position, counted from 0, so [0] is day 1 and [1] is day 2.
    Tap(std::string(kPanel) + "/GroupView/TopSixGroup/[0]");
    EXPECT_EQ(Tiles()[0], "signed");
    EXPECT_TRUE(view->SignDateList[0].sign);
    EXPECT_EQ(signs, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_TRUE(Debug::Contains("第 1 天签到成功"));

    // The game is killed rather than quit: the sign-in is still there.
    PlayerPrefs::CloseWithoutSaving();
    // Reopening reads the file afresh, so a sign-in held only in memory would be gone here.
    PlayerPrefs::Open(file);
    const std::vector<SignInDate> stored = SignInWeek::Parse(PlayerPrefs::GetString("SignInArr"));
    ASSERT_EQ(stored.size(), 7u);
    EXPECT_TRUE(stored[0].sign);
    // The second day shows that the tap changed its own day alone.
    EXPECT_FALSE(stored[1].sign);
    // Leaves the file store before its file is deleted, so that nothing after this test works on
    // it.
    PlayerPrefs::UseMemory();
    std::filesystem::remove(file);
}

TEST_F(SignInCalendarTest, TwoDaysLaterTheMissedDayIsAMakeUpSignIn) {
    SetDay("2026-03-05 09:00:00");
    Enter();
    Open();
    Tap(std::string(kPanel) + "/GroupView/TopSixGroup/[0]");

    // Two days on, the scene is built again from the stored week, which still begins on 5 March.
    // Day 2 was missed, and day 3 is today.
    SetDay("2026-03-07 20:00:00");
    Enter();
    Open();
    EXPECT_EQ(view->SignNum, 2);
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"signed", "make-up", "today", "future", "future", "future", "future"}));
    EXPECT_FALSE(Clickable(Tile(1)));
    EXPECT_TRUE(Tile(2)->isRepair());
    EXPECT_FALSE(Tile(3)->isRepair());

    Tap(std::string(kPanel) + "/GroupView/TopSixGroup/[1]");
    // One entry only, since Enter cleared the sign-in of day 1; false marks it as a make-up.
    EXPECT_EQ(signs, (std::vector<std::pair<int, bool>>{{2, false}}));
    EXPECT_TRUE(Debug::Contains("第 2 天补签成功"));
    // The tile stays tappable; a second tap signs it again and tells again.
    Tap(std::string(kPanel) + "/GroupView/TopSixGroup/[1]");
    EXPECT_EQ(signs.size(), 2u);
    // The repeated tap reached the listeners but added no signed day: days 1 and 2 make two.
    EXPECT_EQ(SignInWeek::SignedCount(SignInWeek::Parse(PlayerPrefs::GetString("SignInArr"))), 2);

    // Built again, the signed days show their marks.
    Enter();
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"signed", "signed", "today", "future", "future", "future", "future"}));
}

// Which tiles a later day offers, by the days signed so far: every day up to
// today that is not signed, today's as a sign-in, earlier ones as make-ups.
TEST_F(SignInCalendarTest, EveryUnsignedDayUpToTodayCanBeSigned) {
    struct Case {
        const char* today;
        std::vector<int> signedDays;
        std::vector<std::string> tiles;
    };
    // The last case lies beyond the week's end on 11 March. No tile is today's there, so the five
    // unsigned days are all make-ups.
    const std::vector<Case> cases = {
        {"2026-03-07 20:00:00", {}, {"make-up", "make-up", "today", "future", "future", "future", "future"}},
        {"2026-03-07 20:00:00", {1}, {"signed", "make-up", "today", "future", "future", "future", "future"}},
        {"2026-03-07 20:00:00", {3}, {"make-up", "make-up", "signed", "future", "future", "future", "future"}},
        {"2026-03-20 08:00:00", {2, 4}, {"make-up", "signed", "make-up", "signed", "make-up", "make-up", "make-up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        // The clock goes back to 5 March so that NewWeek dates the stored week from there. It
        // moves on to the case's day only after the week is stored.
        SetDay("2026-03-05 09:00:00");
        std::vector<SignInDate> week = SignInWeek::NewWeek(Clock::Now());
        for (int d : c.signedDays) week[static_cast<size_t>(d - 1)].sign = true;
        // Overwrites the week of the case before, so the cases do not build on each other.
        PlayerPrefs::SetString("SignInArr", SignInWeek::ToJson(week));
        SetDay(c.today);
        Enter();
        // An unfinished week is kept however late it is, even on 20 March; a new one would begin
        // on the case's own day.
        EXPECT_EQ(view->SignDateList.front().dateVal, "2026-03-05");
        EXPECT_EQ(Tiles(), c.tiles);
    }
}

TEST_F(SignInCalendarTest, AFinishedWeekStaysOnItsSeventhDayAndIsReplacedTheDayAfter) {
    SetDay("2026-03-05 09:00:00");
    std::vector<SignInDate> week = SignInWeek::NewWeek(Clock::Now());
    for (SignInDate& d : week) d.sign = true;
    PlayerPrefs::SetString("SignInArr", SignInWeek::ToJson(week));

    // 11 March is the seventh day itself, so the finished week still stands, with no tile left to
    // sign.
    SetDay("2026-03-11 22:00:00");
    Enter();
    EXPECT_EQ(view->SignDateList.front().dateVal, "2026-03-05");
    EXPECT_EQ(Tiles(), std::vector<std::string>(7, "signed"));

    // One day past the end, a fully signed week gives way to a new one that starts today. The
    // unfinished week in the test above is kept instead.
    SetDay("2026-03-12 07:00:00");
    Enter();
    EXPECT_EQ(view->SignDateList.front().dateVal, "2026-03-12");
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"today", "future", "future", "future", "future", "future", "future"}));
    // The new week is in the store as well, not just on the panel.
    EXPECT_EQ(SignInWeek::Parse(PlayerPrefs::GetString("SignInArr")).front().dateVal, "2026-03-12");
}

TEST_F(SignInCalendarTest, TileStylesFromTheSceneSetTheBackgroundUnlessLeftUnset) {
    SceneManager::AddToBuild("Styled", [this](Scene&) {
        Build();
        // The styles come after Build because Build makes the view they belong to. Two entries for
        // seven tiles leave day 3 without a style, which must keep the template's colour just as
        // the clear one does.
        view->customList.resize(2);
        view->customList[0].BgColor = {1, 0, 0, 1};
        view->customList[1].BgColor = Color::clear();  // leaves the template's colour
    });
    SceneManager::LoadSceneNow("Styled");
    Frames(1);
    EXPECT_EQ(Tile(1)->ItemBg->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Tile(2)->ItemBg->color, Color::white());
    EXPECT_EQ(Tile(3)->ItemBg->color, Color::white());
}

// Days that pay: each tile shows its coins; the first tap on a day (today's
// or a make-up) pays them, with the signed day and the coins in one commit
// of the store; a second tap on a signed tile pays nothing.
TEST_F(SignInCalendarTest, SigningADayPaysItsCoinsOnceInTheSameSaveAsTheSignedDay) {
    const std::vector<int> coins = {20, 30, 40, 50, 60, 80, 200};
    SceneManager::AddToBuild("Paying", [this, coins](Scene&) {
        Build();
        view->dayCoins = coins;
    });
    // The test keeps its own share of the storage, so it can read the commit count and the
    // committed values without going through PlayerPrefs.
    auto storage = std::make_shared<MemoryPrefsBackend::Storage>();
    PlayerPrefs::UseBackend(std::make_unique<MemoryPrefsBackend>(storage));
    MakeBalance(100);

    // Within this test the name means this struct and hides the fixture's Tap function, so tiles
    // are pressed through their button instead.
    struct Tap {
        const char* today;
        int day;
        int paid;
    };
    const std::vector<Tap> taps = {
        {"2026-03-05 09:00:00", 1, 20},  // today's sign-in
        {"2026-03-05 09:00:00", 1, 0},   // the same tile again
        {"2026-03-07 20:00:00", 2, 30},  // a make-up sign-in
        {"2026-03-07 20:00:00", 3, 40},
        {"2026-03-07 20:00:00", 2, 0},
        {"2026-03-11 08:00:00", 7, 200},  // the seventh, the largest
    };
    // The expected balance, carried through the rows: 100, then 120, 120, 150, 190, 190 and 390.
    int balance = 100;
    for (const Tap& t : taps) {
        SCOPED_TRACE(std::string(t.today) + " day " + std::to_string(t.day));
        SetDay(t.today);
        // The scene is rebuilt for each row, so a day already paid has to be recognised from the
        // stored week and not from something the old tile remembered.
        SceneManager::LoadSceneNow("Paying");
        Frames(1);
        Open();
        for (int d = 1; d <= 7; ++d) {
            EXPECT_EQ(Tile(d)->ItemRewardText->text, "+" + std::to_string(coins[static_cast<size_t>(d - 1)]));
            EXPECT_TRUE(Shown(Tile(d)->ItemRewardText));
        }
        // Counted after the panel is open, so that saves made while loading are not charged to the
        // tap.
        const int commitsBefore = storage->commits;
        Tile(t.day)->button()->Press();
        balance += t.paid;
        EXPECT_EQ(GameBalance::currentCoins, balance);
        // A paying tap is one commit; a second tap changes nothing to commit.
        EXPECT_EQ(storage->commits, commitsBefore + (t.paid > 0 ? 1 : 0));
        // What the commit stored: the day signed and the balance with its coins.
        EXPECT_EQ(storage->values["CurrentCoins"], PrefValue::Int(balance));
        const std::vector<SignInDate> stored = SignInWeek::Parse(storage->values["SignInArr"].stringValue);
        ASSERT_EQ(stored.size(), 7u);
        EXPECT_TRUE(stored[static_cast<size_t>(t.day - 1)].sign);
    }
    // A tap while the coin service is missing still signs the day.
    GameBalance::ResetState();
    // Day 4 is 8 March. None of the rows signed it, so on 11 March it is still open as a make-up,
    // and it is index 3 in the stored week.
    SetDay("2026-03-11 09:00:00");
    SceneManager::LoadSceneNow("Paying");
    Frames(1);
    Open();
    Tile(4)->button()->Press();
    EXPECT_TRUE(SignInWeek::Parse(PlayerPrefs::GetString("SignInArr"))[3].sign);
}

TEST_F(SignInCalendarTest, ThePanelZoomsInOverItsMaskAndShrinksAway) {
    Enter();
    GameObject* body = view->GroupView.get();
    Image* mask = view->MaskBg.get();
    view->Show();
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    // Checked before any time passes: the body is already active but has no size, and the mask is
    // fully transparent.
    EXPECT_FLOAT_EQ(body->transform()->localScale.x, 0);
    EXPECT_EQ(mask->color, Color::clear());
    // The zoom overshoots to about 1.1 at 0.2 seconds, dips to about 0.95 at 0.3 and rests at 1 at
    // 0.4. The margins allow for time advancing in whole frames.
    Seconds(0.2f);
    EXPECT_NEAR(body->transform()->localScale.x, 1.1f, 0.02f);
    EXPECT_NEAR(mask->color.a, 0.5f, 0.01f);
    Seconds(0.1f);
    EXPECT_NEAR(body->transform()->localScale.x, 0.95f, 0.02f);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(body->transform()->localScale.x, 1.0f);

    view->Hide();
    // Hide starts from the mask as it stands, without a jump.
    EXPECT_FLOAT_EQ(mask->color.a, 0.5f);
    Seconds(0.1f);
    EXPECT_TRUE(body->activeSelf());
    // The body is gone 0.2 seconds after Hide, and the mask follows within another 0.05.
    Seconds(0.1f);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FLOAT_EQ(body->transform()->localScale.x, 1.0f);  // ready for the next opening
    Seconds(0.05f);
    EXPECT_FALSE(mask->gameObject()->activeSelf());

    // Opened again at once while closing: the closing never hides it.
    view->Show();
    Seconds(0.05f);
    view->Hide();
    Seconds(0.05f);
    view->Show();
    // Far longer than a closing takes, so a step left over from the cancelled one would have
    // hidden the body or mask by now.
    Seconds(1);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(body->transform()->localScale.x, 1.0f);
}

TEST_F(SignInCalendarTest, EveryPanelTransitionEndsOpenOrHiddenAndReadyForTheNextOne) {
    Enter();
    GameObject* body = view->GroupView.get();
    auto* group = body->GetComponent<CanvasGroup>();
    auto* rt = static_cast<RectTransform*>(body->transform());
    // A resting place away from the origin, so that a transition which put the body back at zero
    // would be noticed. It has to be set before Init remembers it.
    rt->anchoredPosition = {0, -12};
    view->UIManagerPavo::Init(body, view->MaskBg.get());  // remembers the resting place
    for (PanelTransition kind : {PanelTransition::Fade, PanelTransition::Zoom, PanelTransition::Move}) {
        SCOPED_TRACE(static_cast<int>(kind));
        view->Show(kind);
        Seconds(0.5f);
        EXPECT_TRUE(body->activeSelf());
        EXPECT_TRUE(view->MaskBg->gameObject()->activeSelf());
        view->Hide(kind);
        Seconds(0.5f);
        EXPECT_FALSE(body->activeSelf());
        EXPECT_FALSE(view->MaskBg->gameObject()->activeSelf());
        // The three kinds share one body, so opacity, size or position left changed by one closing
        // would spoil the next kind's opening.
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        EXPECT_FLOAT_EQ(body->transform()->localScale.x, 1.0f);
        EXPECT_EQ(rt->anchoredPosition, (Vector2{0, -12}));
    }
}

}  // namespace

// The contest on a hand-built scene: the drawn contestants, the place that
// the items used decide, the counters that stop one below their totals, the
// winner animation, the prize two seconds later, the place labels, the
// ranking points and the message that opens the leaderboard.
#include <set>
#include <string>
#include <vector>

#include "contest/ContestManager.h"
#include "contest/ContestWorld.h"
#include "platform/core/Random.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/ui/RawImage.h"
#include "shell/menus/MenuManager.h"
#include "shell/sound/SoundManager.h"

using namespace platform;
using namespace contesttest;

namespace {

constexpr Color kPlaceInk{1, 1, 1, 1};

// Runs the contest against the static GlobalRanking and a balance of 500 coins. Tests that loop
// call TearDown and SetUp themselves to get a fresh world for each round, so both must work
// repeatedly within one test.
class ContestManagerTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The ranking is static and would otherwise carry entries from one round into the next.
        GlobalRanking::ResetState();
        balance = MakeBalance(500);
        // The three prizes differ, so paying out for the wrong place shows in the coin total.
        balance->firstPlaceReward = 300;
        balance->secondPlaceReward = 150;
        balance->thirdPlaceReward = 50;
    }
    void TearDown() override {
        GlobalRanking::ResetState();
        ShellTest::TearDown();
    }
    // The preferences must be written before the component is added, because the service loads
    // them as it starts.
    void StartRanking(const std::string& stored) {
        PlayerPrefs::SetString("GlobalRankings", stored);
        PlayerPrefs::SetString("PlayerName", "Me");
        GameObject::Create("GlobalRanking")->AddComponent<GlobalRanking>();
    }
    // Canvas with MenuManager and ContestManager, the three pictures under
    // the animator's object, the message and the leaderboard.
    ContestManager* BuildContest(int contestants = 3) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<MenuManager>();
        MessagePopUp(canvas);
        board = BuildBoard(Path(canvas, "PopUps"));
        GameObject* stage = Path(canvas, "Contest");
        animator = stage->AddComponent<Animator>();
        animator->SetController(Controller(R"({"states": [{"name": "Idle"}, {"name": "Pic1Upscale"},
            {"name": "Pic2Upscale"}, {"name": "Pic3Upscale"}]})"));
        // The component is added before its pictures, animator and textures are assigned. That
        // works because it reads them in its first frame, so callers must finish their own
        // changes, such as the placeholder, before Frames(1).
        auto* contest = canvas->AddComponent<ContestManager>();
        for (int n = 1; n <= 3; ++n) {
            GameObject* pic = Path(stage, "Pic" + std::to_string(n));
            Ref<RawImage> photo(Path(pic, "Photo")->AddComponent<RawImage>());
            (n == 1 ? contest->pic1 : n == 2 ? contest->pic2 : contest->pic3) = photo;
            Path(pic, "LikesHolder/Text")->AddComponent<Text>()->SetText("0");
            // Label and badge start hidden, and the label has a known colour, so a test can tell
            // that the fade changes alpha and leaves the ink alone.
            Path(pic, "PlaceText")->AddComponent<Text>()->color = kPlaceInk;
            Path(pic, "PlaceText")->SetActive(false);
            Path(pic, "PlaceBadge")->AddComponent<Image>();
            Path(pic, "PlaceBadge")->SetActive(false);
        }
        contest->animator = Ref<Animator>(animator);
        // Each contestant is a separate texture, so pointers are enough to tell them apart.
        for (int i = 0; i < contestants; ++i) contest->otherGirls.push_back(std::make_shared<Texture2D>(30, 40));
        // A copy of the full list, kept because the manager removes its first pick from
        // otherGirls.
        girls = contest->otherGirls;
        contest->placeBadges = {Picture(), Picture(), Picture()};
        return contest;
    }
    static std::string Counter(int pic) { return LabelAt(GameObject::Find("Canvas"), "Contest/Pic" + std::to_string(pic) + "/LikesHolder/Text")->text; }
    static Text* Place(int pic) { return LabelAt(GameObject::Find("Canvas"), "Contest/Pic" + std::to_string(pic) + "/PlaceText"); }
    static std::string Message(const char* label) {
        return LabelAt(GameObject::Find("Canvas"), std::string("PopUps/PopUpMessage/AnimationHolder/Body/") + label)->text;
    }
    // Takes the first entry with the name. A missing one fails the test but returns 0, so the
    // remaining checks still run.
    static int Score(const std::string& name) {
        for (const auto& e : GlobalRanking::entries)
            if (e.name == name) return e.score;
        ADD_FAILURE() << "no entry " << name;
        return 0;
    }

    GameBalance* balance = nullptr;
    Animator* animator = nullptr;
    Board board;
    std::vector<std::shared_ptr<Texture2D>> girls;
};

// One round: the items used and what must follow from them. Picture 2 is the player's, so its
// position among winnerPic, secondPic and thirdPic agrees with place: for place 3 the order is 1,
// 3, 2.
struct PlaceCase {
    int itemsUsed;
    int place;
    int winnerPic, secondPic, thirdPic;
    const char* state;
    int reward;
};

TEST_F(ContestManagerTest, TheItemsUsedDecideThePlaceTheCountersThePrizeTheLabelsAndTheMessage) {
    // The rows sit on the edges of the ranges: 0 and 2 items give third place, 3 and 4 second, 5
    // and 50 first.
    const std::vector<PlaceCase> cases = {
        {0, 3, 1, 3, 2, "Pic1Upscale", 50},  {2, 3, 1, 3, 2, "Pic1Upscale", 50},
        {3, 2, 3, 2, 1, "Pic3Upscale", 150}, {4, 2, 3, 2, 1, "Pic3Upscale", 150},
        {5, 1, 2, 3, 1, "Pic2Upscale", 300}, {50, 1, 2, 3, 1, "Pic2Upscale", 300},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE("itemsUsed " + std::to_string(c.itemsUsed));
        TearDown();
        SetUp();
        StartRanking("A:500|B:400|Me:0|");
        GlobalVariables::SetItemsUsed(c.itemsUsed);
        ContestManager* contest = BuildContest();
        Frames(1);
        // The votes belong to places, not pictures: votes1 is what the winner's counter climbs to,
        // whichever picture wins.
        contest->votes1 = 600;  // drawn at the start; fixed here before the first wait ends
        contest->votes2 = 400;
        contest->votes3 = 200;

        // The two waits close in on a start at three seconds: nothing has moved at 2.95 s, and the
        // count is running at 3.05 s.
        Seconds(2.95f);
        EXPECT_EQ(Counter(1), "0");
        Seconds(0.1f);
        EXPECT_EQ(Counter(c.winnerPic), "6");  // 600 × 0.01 on the second step
        // 101 steps of at least 0.05 s, then the winner is crowned.
        const float countingFrom = Time::time;
        while (!animator->IsInState(c.state) && Time::time < countingFrom + 10) Frames(1);
        EXPECT_GE(Time::time - countingFrom, 100 * 0.05f);
        // Counting ends one below the total, so 600 votes show as 599.
        EXPECT_EQ(Counter(c.winnerPic), "599");
        EXPECT_EQ(Counter(c.secondPic), "399");
        EXPECT_EQ(Counter(c.thirdPic), "199");
        EXPECT_EQ(contest->placeWon, c.place);
        EXPECT_EQ(contest->coinsAdded, c.reward);
        // This field holds the full vote total, while the ranking further down receives one less,
        // the number on the counter.
        EXPECT_EQ(contest->pointsToAddToPlayer, c.place == 1 ? 600 : c.place == 2 ? 400 : 200);

        // Together with the 0.2 s further down this brackets the payment two seconds after the
        // crowning: still 500 coins at 1.9 s, and with first place 800 at 2.1 s.
        Seconds(1.9f);  // the labels have faded in and the message is up; the prize is not paid yet
        EXPECT_EQ(GameBalance::currentCoins, 500);
        const char* names[] = {"第一名", "第二名", "第三名"};
        const int pics[] = {c.winnerPic, c.secondPic, c.thirdPic};
        for (int i = 0; i < 3; ++i) {
            Text* label = Place(pics[i]);
            EXPECT_TRUE(label->gameObject()->activeSelf());
            EXPECT_EQ(label->text, names[i]);
            // The tolerance accepts a fade whose last step stops a hundredth short of fully
            // opaque.
            EXPECT_NEAR(label->color.a, 1.0f, 0.011f);
            EXPECT_EQ(label->color.r, kPlaceInk.r);
        }
        EXPECT_EQ(Message("Header/Text"), "你赢得了 " + std::to_string(c.place) + ".名次");
        EXPECT_EQ(Message("Content/Text"), "你赚了" + std::to_string(c.reward) + " 金币");
        // Every computer entry gains 100; the player exactly what the counter shows.
        EXPECT_EQ(Score("A"), 600);
        EXPECT_EQ(Score("B"), 500);
        // Me starts at 0, so the score is the gain itself: 599, 399 or 199.
        EXPECT_EQ(Score("Me"), (c.place == 1 ? 600 : c.place == 2 ? 400 : 200) - 1);
        Seconds(0.2f);
        EXPECT_EQ(GameBalance::currentCoins, 500 + c.reward);
    }
}

TEST_F(ContestManagerTest, TheMessagesOkOpensTheLeaderboardBuiltBeforeTheVoteAndThePlayerClimbs) {
    SoundManager* sound = MakeSoundManager();
    StartRanking("A:500|B:400|Me:0|");
    GlobalVariables::SetItemsUsed(5);
    ContestManager* contest = BuildContest();
    // As in the scene: the leaderboard is shown for its first frame (its rows
    // are built from the ranking before the vote), then hidden.
    board.board->gameObject()->SetActive(true);
    Frames(1);
    board.board->gameObject()->SetActive(false);
    // Chosen to put the player between the other two. First place brings 549 points, while the
    // contest lifts A from 500 to 600 and B from 400 to 500.
    contest->votes1 = 550;
    // Long enough for the three-second wait, a count of at least five seconds and the message that
    // follows the crowning.
    Seconds(11);
    GameObject* ok = GameObject::Find("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonOk");
    ASSERT_TRUE(ok->activeInHierarchy());
    ok->GetComponent<Button>()->Press();
    Frames(1);
    EXPECT_TRUE(board.board->gameObject()->activeSelf());
    ASSERT_EQ(board.content->transform()->childCount(), 3);
    // On opening, the rows still stand in their order from before the vote, with Me last. The
    // climb happens during the four seconds waited below.
    EXPECT_EQ(board.Label(2, "Name")->text, "Me");
    EXPECT_EQ(board.Label(2, "Points")->text, "549");  // refreshed in its old row
    EXPECT_EQ(board.Label(1, "Points")->text, "500");
    Seconds(4);
    EXPECT_EQ(sound->ActionCompletedSound3->playCount, 1);
    EXPECT_EQ(board.Label(1, "Name")->text, "Me");  // above B (500), below A (600)
    EXPECT_EQ(board.Label(2, "Name")->text, "B");
}

TEST_F(ContestManagerTest, TwoDifferentContestantsAreDrawnAndThePlayersPhotoIsInTheMiddle) {
    std::set<Texture*> seen;
    for (int seed = 1; seed <= 12; ++seed) {
        TearDown();
        SetUp();
        // A fixed seed for each round makes a failing draw repeatable.
        Random::InitState(static_cast<uint64_t>(seed));
        // Must be in place before the first frame, when the middle picture takes its texture.
        GlobalVariables::SetGirlTex(std::make_shared<Texture2D>(9, 16));
        ContestManager* contest = BuildContest(6);
        Frames(1);
        Texture* left = contest->pic1->texture.get();
        Texture* right = contest->pic3->texture.get();
        // The first pick is taken out of the six before the second is drawn from the remaining
        // five, so the same girl cannot come up twice.
        EXPECT_NE(left, right);
        EXPECT_EQ(left, contest->randomGirl1.get());
        EXPECT_EQ(right, contest->randomGirl2.get());
        EXPECT_EQ(contest->pic2->texture.get(), GlobalVariables::girlTex.get());
        EXPECT_EQ(contest->otherGirls.size(), 5u);  // the first pick leaves the list
        for (const auto& g : girls) {
            if (g.get() == left || g.get() == right) seen.insert(g.get());
        }
        // The three ranges do not overlap: the lowest votes1 is 500 and the highest votes2 is 499,
        // the lowest votes2 is 300 and the highest votes3 is 299. The winner therefore has the
        // most votes whatever is drawn.
        EXPECT_GE(contest->votes1, 500);
        EXPECT_LE(contest->votes1, 699);
        EXPECT_GE(contest->votes2, 300);
        EXPECT_LE(contest->votes2, 499);
        EXPECT_GE(contest->votes3, 100);
        EXPECT_LE(contest->votes3, 299);
    }
    EXPECT_GE(seen.size(), 5u);
}

TEST_F(ContestManagerTest, WithoutAPhotoTheMiddleShowsThePlaceholderCroppedToTheFrame) {
    ContestManager* contest = BuildContest();
    // Assigned before the first frame, which is when the manager chooses between the photo and
    // this picture.
    contest->placeholderPicture = std::make_shared<Texture2D>(30, 40);
    Frames(1);
    EXPECT_EQ(contest->pic2->texture, contest->placeholderPicture);
    // A 3:4 picture in a 9:16 window keeps its middle three quarters... of the width.
    const Rect uv = ContestManager::CoverUv(300, 400, {9, 16});
    // The picture's ratio is 300/400 = 0.75 and the window's 9/16 = 0.5625, so 0.5625/0.75 = 0.75
    // of the width stays visible.
    EXPECT_NEAR(uv.width, 0.5625f / 0.75f, 1e-5f);
    // The cut is centred: (1 - 0.75) / 2 = 0.125 goes from either side, and the full height
    // remains.
    EXPECT_NEAR(uv.x, (1 - uv.width) / 2, 1e-6f);
    EXPECT_FLOAT_EQ(uv.height, 1);
}

}  // namespace

// The leaderboard on a hand-built pop-up: rows from the templates, the scroll
// to the player, the climb (or not) after a contest, the held buttons.
#include <cmath>
#include <string>
#include <vector>

#include "contest/ContestWorld.h"
#include "platform/audio/AudioSource.h"
#include "shell/sound/SoundManager.h"

using namespace platform;
using namespace contesttest;

namespace {

// Checks a pop-up leaderboard frame by frame, through its labels, pictures, sounds and the
// positions its scroll view records. A test fills the global ranking first, then activates the
// board, which builds its rows from that ranking and scrolls to the player. The contest tests let
// this first scroll finish, change the player's score, call UpdatePlayerRanking and watch the rows
// and the second scroll. The ranking is shared global state, so it is reset on both sides of a
// test. Timings assume 60 frames a second.
class PopUpLeaderboardTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        GlobalRanking::ResetState();
        sound = MakeSoundManager();
        b = BuildBoard(nullptr);
    }
    void TearDown() override {
        GlobalRanking::ResetState();
        ShellTest::TearDown();
    }
    // Shows the pop-up and lets it build its rows and finish its first scroll.
    void ShowAndSettle() {
        b.board->gameObject()->SetActive(true);
        // The first scroll ends after about 2.2 s: half a second of waiting, then 101 one-frame
        // steps. Clearing the records afterwards means later size checks count only the scroll
        // that follows a contest.
        Seconds(3);
        b.scroll->setY.clear();
        b.scroll->setFrames.clear();
    }
    // Looks for the player by the name drawn in the row, not by the ranking data, so it follows
    // the rows as they move on screen. Gives -1 when no row reads "Me".
    int PlayerRow() const {
        for (int i = 0; i < b.content->transform()->childCount(); ++i)
            if (b.Label(i, "Name")->text == "Me") return i;
        return -1;
    }
    int Plays(const Ref<AudioSource>& source) const { return source->playCount; }

    SoundManager* sound = nullptr;
    Board b;
};

TEST_F(PopUpLeaderboardTest, RowsAlternateTheTwoTemplatesExceptThePlayersAndShowPlaceNameAndPoints) {
    Ranking(6, 3);
    // Two pictures for six rows: only rows 0 and 1 may show a medal, and the others must have
    // theirs switched off.
    b.board->medals = {Picture(), Picture()};
    b.board->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_EQ(b.content->transform()->childCount(), 6);
    // Even and odd go by row index, and the player's row replaces its turn without shifting the
    // pattern: row 3 would be odd, and row 4 is still even.
    const std::vector<std::shared_ptr<Sprite>> expected = {b.even, b.odd, b.even, b.player, b.even, b.odd};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(b.Background(i), expected[static_cast<size_t>(i)]) << "row " << i;
        EXPECT_EQ(b.Label(i, "Place")->text, std::to_string(i + 1));
        EXPECT_EQ(b.Label(i, "Name")->text, GlobalRanking::entries[static_cast<size_t>(i)].name);
        EXPECT_EQ(b.Label(i, "Points")->text, std::to_string(1000 - 10 * i));
        EXPECT_EQ(b.Row(i)->transform()->Find("Medal")->gameObject()->activeSelf(), i < 2) << "row " << i;
    }
    EXPECT_EQ(b.Row(0)->transform()->Find("Medal")->gameObject()->GetComponent<Image>()->sprite, b.board->medals[0]);
}

TEST_F(PopUpLeaderboardTest, ShowingWaitsHalfASecondThenScrollsToThePlayerInOneHundredAndOneSteps) {
    Ranking(40, 10);
    const long long shown = Time::frameCount;
    b.board->gameObject()->SetActive(true);
    Seconds(0.49f);
    EXPECT_TRUE(b.scroll->setY.empty());
    Seconds(3);
    ASSERT_EQ(b.scroll->setY.size(), 101u);
    // The target is 0.99 - 10/40 = 0.74. The first step already covers a hundredth of the way from
    // 0.99, giving 0.9875.
    EXPECT_NEAR(b.scroll->setY.front(), 0.99f + (0.74f - 0.99f) * 0.01f, 1e-5f);
    EXPECT_FLOAT_EQ(b.scroll->setY.back(), 0.74f);
    for (size_t i = 1; i < b.scroll->setY.size(); ++i) {
        EXPECT_LT(b.scroll->setY[i], b.scroll->setY[i - 1]);
        EXPECT_EQ(b.scroll->setFrames[i], b.scroll->setFrames[i - 1] + 1);  // 0.01 s waits: one frame each
    }
    EXPECT_NEAR(static_cast<double>(b.scroll->setFrames.front() - shown) / 60.0, 0.5, 2.0 / 60.0);
}

TEST_F(PopUpLeaderboardTest, ThePlayerClimbsThreeRowsOneEveryFifteenHundredthsThenTheListScrollsThere) {
    Ranking(16, 12);
    ShowAndSettle();
    // Taken before the score changes, because these three names must each end up one row lower, in
    // rows 10 to 12.
    const std::vector<std::string> above = {b.Label(9, "Name")->text, b.Label(10, "Name")->text,
                                            b.Label(11, "Name")->text};
    SetScore(12, 915);  // between index 8 (920) and 9 (910)
    const long long start = Time::frameCount;
    b.board->UpdatePlayerRanking();
    EXPECT_EQ(b.Label(12, "Points")->text, "915");  // refreshed at once, still in its old row

    std::vector<long long> moves;
    int row = PlayerRow();
    for (int f = 0; f < 420; ++f) {  // 7 s: the wait, the moves and the scroll
        Frames(1);
        if (PlayerRow() != row) {
            row = PlayerRow();
            moves.push_back(Time::frameCount - start);
            // The sound must already have played when the first row moves. The same count after
            // the loop shows that it plays once for the whole climb, not once a row.
            if (moves.size() == 1) {
                EXPECT_EQ(Plays(sound->ActionCompletedSound3), 1);
            }
        }
    }
    ASSERT_EQ(moves.size(), 3u);
    // The tolerance is one and a half frames: the first move is due at about frame 210, and the
    // next ones 9 frames apart.
    EXPECT_NEAR(moves[0] / 60.0, 3.5, 1.5 / 60.0);
    EXPECT_NEAR((moves[1] - moves[0]) / 60.0, 0.15, 1.5 / 60.0);
    EXPECT_NEAR((moves[2] - moves[1]) / 60.0, 0.15, 1.5 / 60.0);
    EXPECT_EQ(Plays(sound->ActionCompletedSound3), 1);
    EXPECT_EQ(Plays(sound->failSound), 0);

    EXPECT_EQ(PlayerRow(), 9);
    EXPECT_EQ(b.Background(9), b.player);
    EXPECT_EQ(b.Label(9, "Points")->text, "915");
    for (int i = 10; i <= 12; ++i) {
        EXPECT_EQ(b.Label(i, "Name")->text, above[static_cast<size_t>(i - 10)]);
        EXPECT_EQ(b.Label(i, "Name")->color, b.ordinaryInk);
        EXPECT_EQ(b.Label(i, "Place")->color, b.ordinaryInk);
    }
    for (const char* label : {"Name", "Points", "Place"}) EXPECT_EQ(b.Label(9, label)->color, b.playerInk);
    // The row the player left takes the picture its neighbour had at that moment.
    EXPECT_EQ(b.Background(12), b.odd);
    // Place numbers belong to the position and don't travel with the names, so rows 9 to 12 still
    // read 10 to 13.
    for (int i = 9; i <= 12; ++i) EXPECT_EQ(b.Label(i, "Place")->text, std::to_string(i + 1));

    ASSERT_FALSE(b.scroll->setY.empty());
    EXPECT_FLOAT_EQ(b.scroll->setY.back(), PopUpLeaderboard::TargetY(9, 16));
    EXPECT_EQ(b.scroll->setY.size(), 101u);
}

TEST_F(PopUpLeaderboardTest, KeepingThePlacePlaysTheFailureSoundMovesNothingAndScrollsToIt) {
    Ranking(16, 12);
    ShowAndSettle();
    b.scroll->position.y = 0.3f;  // scrolled away by hand
    // Entry 12 goes from 880 to 885, still below the 890 of entry 11, so the place is kept.
    SetScore(12, GlobalRanking::entries[12].score + 5);
    b.board->UpdatePlayerRanking();
    Seconds(3.45f);
    EXPECT_EQ(Plays(sound->failSound), 0);
    Seconds(3);
    EXPECT_EQ(Plays(sound->failSound), 1);
    EXPECT_EQ(Plays(sound->ActionCompletedSound3), 0);
    EXPECT_EQ(PlayerRow(), 12);
    EXPECT_EQ(b.Background(12), b.player);
    EXPECT_EQ(b.Background(11), b.odd);
    ASSERT_EQ(b.scroll->setY.size(), 101u);
    // The scroll starts from where the list was left, not from the top: from 0.3 towards 0.24, so
    // the first step lands on 0.2994.
    EXPECT_NEAR(b.scroll->setY.front(), 0.3f + (PopUpLeaderboard::TargetY(12, 16) - 0.3f) * 0.01f, 1e-5f);
    EXPECT_FLOAT_EQ(b.scroll->setY.back(), PopUpLeaderboard::TargetY(12, 16));
}

TEST_F(PopUpLeaderboardTest, WithoutAPlayerEntryTheTopIsTheTargetAndAContestMovesNoRow) {
    Ranking(10, -1);
    b.board->gameObject()->SetActive(true);
    Seconds(3);
    ASSERT_EQ(b.scroll->setY.size(), 101u);
    // With no player the index is -1, and the same sum gives 0.99 + 1/10 = 1.09, beyond the 0.99
    // that the scroll starts from.
    EXPECT_FLOAT_EQ(b.scroll->setY.back(), 0.99f + 1.0f / 10.0f);
    const std::string top = b.Label(0, "Name")->text;
    b.board->UpdatePlayerRanking();
    Seconds(6);
    EXPECT_EQ(Plays(sound->failSound), 1);
    EXPECT_EQ(b.Label(0, "Name")->text, top);
}

TEST_F(PopUpLeaderboardTest, HoldingDownForTwoPointTwoSecondsLowersThePositionByATenth) {
    Ranking(30, 5);
    ShowAndSettle();
    b.scroll->position.y = 0.6f;
    b.board->ScrollDownPointerDown();
    Seconds(2.2f);
    b.board->ScrollDownPointerUp();
    // The held button moves the list by 1/22 a second, so 2.2 s make 0.1. The tolerance is the
    // distance covered in one frame.
    EXPECT_NEAR(b.scroll->position.y, 0.5f, 1.0f / 60.0f / 22.0f);
    // Another second without a button held must leave the position alone, which shows that the
    // release ended the movement.
    Seconds(1);
    EXPECT_NEAR(b.scroll->position.y, 0.5f, 1.0f / 60.0f / 22.0f);
    // Both held: they cancel out.
    b.board->ScrollUpPointerDown();
    b.board->ScrollDownPointerDown();
    Seconds(1);
    EXPECT_NEAR(b.scroll->position.y, 0.5f, 1e-5f);
}

}  // namespace

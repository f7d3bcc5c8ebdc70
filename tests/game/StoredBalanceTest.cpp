// A damaged store must not hand the player a negative balance: the balance
// only ever goes below zero through garbage, and a negative balance would
// make every price look affordable to nothing and the counter show a debt.
#include <climits>

#include "platform/core/Debug.h"
#include "platform/data/PlayerPrefs.h"
#include "shell/ShellTest.h"

using namespace platform;

namespace {

class StoredBalanceTest : public testsupport::ShellTest {};

TEST_F(StoredBalanceTest, ANegativeStoredBalanceReadsAsZeroWithAWarningAndOthersAsStored) {
    struct Case {
        int stored;
        int balance;
        bool warned;
    };
    for (const Case c : {Case{-1, 0, true}, Case{INT_MIN, 0, true}, Case{0, 0, false}, Case{250, 250, false},
                         Case{1000000, 1000000, false}}) {
        SCOPED_TRACE(c.stored);
        Debug::Clear();
        GameBalance::ResetState();
        World::Reset();
        MakeBalance(500, c.stored);
        EXPECT_EQ(GameBalance::currentCoins, c.balance);
        EXPECT_EQ(Debug::Contains("negative"), c.warned);
        EXPECT_FALSE(GameBalance::Instance()->SpendCoins(c.balance + 1));
    }
}

}  // namespace

// The sign-in week's rules and its stored JSON form, without the panel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/data/DateTime.h"
#include "platform/data/PlayerPrefs.h"
#include "rewards/SignInWeek.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// For texts known to be valid, as the parsed result is dereferenced without a check.
DateTime At(const char* text) { return *DateTime::Parse(text); }

// The stored text of a week starting on 2026-03-05 with the given days signed.
std::string StoredWeek(const std::vector<bool>& signs, int days = 7) {
    // Days beyond the end of `signs` are unsigned, so {true} signs day 1 only. `days` can make a
    // list of the wrong length, such as the six-day one that Parse must refuse.
    std::string json = "{\"target\":[";
    for (int i = 0; i < days; ++i) {
        // Entry i falls on March i + 5, padded to two digits: i = 4 gives "09" and i = 5 gives
        // "10".
        json += std::string(i ? "," : "") + "{\"dateVal\":\"2026-03-" + (i + 5 < 10 ? "0" : "") +
                std::to_string(i + 5) + "\",\"sign\":" + (i < static_cast<int>(signs.size()) && signs[i] ? "true" : "false") +
                "}";
    }
    return json + "]}";
}

class SignInWeekTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // An empty store in memory for each test, so no week carries over and no file is touched.
        PlayerPrefs::UseMemory();
    }
};

TEST_F(SignInWeekTest, TheStoredFormIsOneTargetListOfSevenDaysWithoutSpaces) {
    // Starting on 29 March makes the week cross a month end: the fourth day is 1 April. The
    // expected text also fixes the key order and the lack of spaces.
    std::vector<SignInDate> week = SignInWeek::NewWeek(At("2026-03-29 18:30:00"));
    week[1].sign = true;
    EXPECT_EQ(SignInWeek::ToJson(week),
              "{\"target\":[{\"dateVal\":\"2026-03-29\",\"sign\":false},{\"dateVal\":\"2026-03-30\",\"sign\":true},"
              "{\"dateVal\":\"2026-03-31\",\"sign\":false},{\"dateVal\":\"2026-04-01\",\"sign\":false},"
              "{\"dateVal\":\"2026-04-02\",\"sign\":false},{\"dateVal\":\"2026-04-03\",\"sign\":false},"
              "{\"dateVal\":\"2026-04-04\",\"sign\":false}]}");

    const std::vector<SignInDate> back = SignInWeek::Parse(SignInWeek::ToJson(week));
    ASSERT_EQ(back.size(), 7u);
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].dateVal, week[i].dateVal);
        EXPECT_EQ(back[i].sign, week[i].sign);
    }
}

TEST_F(SignInWeekTest, StoredTextThatIsNotSevenReadableDaysStartsANewWeek) {
    // The texts fail at different depths: no JSON, a wrong root, a target that is no list, a wrong
    // count, and entries without a readable date, such as 30 February. The last nests 3000 lists,
    // so that reading must end in an empty result however deep the input goes.
    const std::vector<std::string> broken = {
        "not json",
        "[1,2,3]",
        "{\"target\":5}",
        "{\"target\":[]}",
        StoredWeek({true}, 6),
        "{\"target\":[{},{},{},{},{},{},{}]}",
        "{\"target\":[1,2,3,4,5,6,7]}",
        "{\"target\":[{\"dateVal\":\"2026-02-30\",\"sign\":true},{},{},{},{},{},{}]}",
        "{\"target\":[{\"dateVal\":5},{},{},{},{},{},{}]}",
        std::string(3000, '[') + std::string(3000, ']'),
    };
    for (const std::string& text : broken) {
        // Shortened because the nested text is 6000 characters long.
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_TRUE(SignInWeek::Parse(text).empty());
    }
    // Eight days is no week either.
    std::string eight = StoredWeek({}, 7);
    // Two characters from the end is just before the closing "]}", so the eighth day lands inside
    // the list and the text stays valid JSON.
    eight.insert(eight.size() - 2, ",{\"dateVal\":\"2026-03-12\",\"sign\":false}");
    EXPECT_TRUE(SignInWeek::Parse(eight).empty());
    // A wrongly typed sign is read as unsigned, the day itself stays.
    std::string odd = StoredWeek({true, true});
    // Only the first "true" is replaced, which is day 1's sign. Day 2 keeps its own and shows that
    // one bad flag does not spoil the rest.
    odd.replace(odd.find("true"), 4, "\"yes\"");
    const auto week = SignInWeek::Parse(odd);
    ASSERT_EQ(week.size(), 7u);
    EXPECT_FALSE(week[0].sign);
    EXPECT_TRUE(week[1].sign);
}

struct LoadCase {
    const char* name;
    std::string stored;    // "" : nothing stored
    const char* now;
    const char* firstDay;  // the week shown
    // Whole days from the week's first day to now. It is not capped at 6: an unfinished week from
    // the 5th gives 20 on the 25th.
    int signNum;
    int signedDays;
};

TEST_F(SignInWeekTest, TheWeekStaysOpenUntilAllSevenAreSignedAndTheSeventhDayHasPassed) {
    const std::vector<bool> all(7, true);
    // Both conditions are tried apart. Six signed days keep the week even on the 25th, and seven
    // signed days keep it through the 11th. One second into the 12th both hold, and a new week
    // starts with 0 days passed.
    const std::vector<LoadCase> cases = {
        {"first start", "", "2026-03-05 09:00:00", "2026-03-05", 0, 0},
        {"later the same day", StoredWeek({true}), "2026-03-05 23:59:59", "2026-03-05", 0, 1},
        {"two days later", StoredWeek({true}), "2026-03-07 08:00:00", "2026-03-05", 2, 1},
        {"whole days only", StoredWeek({}), "2026-03-07 23:59:59", "2026-03-05", 2, 0},
        {"unfinished weeks wait", StoredWeek({true, true, true, true, true, true}), "2026-03-25 10:00:00",
         "2026-03-05", 20, 6},
        {"finished, on the seventh day", StoredWeek(all), "2026-03-11 21:00:00", "2026-03-05", 6, 7},
        {"finished, the day after", StoredWeek(all), "2026-03-12 00:00:01", "2026-03-12", 0, 0},
        {"finished, weeks later", StoredWeek(all), "2026-04-20 12:00:00", "2026-04-20", 0, 0},
        {"unreadable", "{\"target\":[{}]}", "2026-03-09 12:00:00", "2026-03-09", 0, 0},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        if (!c.stored.empty()) PlayerPrefs::SetString("SignInArr", c.stored);
        // Saved before Load, so that the check for unsaved changes at the end speaks only of what
        // Load itself wrote.
        PlayerPrefs::Save();
        const DateTime now = At(c.now);
        const std::vector<SignInDate> week = SignInWeek::Load(now);
        ASSERT_EQ(week.size(), 7u);
        EXPECT_EQ(week.front().dateVal, c.firstDay);
        EXPECT_EQ(SignInWeek::DaysSinceStart(week, now), c.signNum);
        EXPECT_EQ(SignInWeek::SignedCount(week), c.signedDays);
        // Whatever was shown is what the store holds, already saved.
        EXPECT_EQ(PlayerPrefs::GetString("SignInArr"), SignInWeek::ToJson(week));
        EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    }
}

TEST_F(SignInWeekTest, ANewWeekRunsFromTodayOverMonthEnds) {
    // 2028 is a leap year, so from 26 February the fourth day is the 29th and 1 March comes fifth.
    const std::vector<SignInDate> week = SignInWeek::NewWeek(At("2028-02-26 23:00:00"));
    std::vector<std::string> dates;
    for (const SignInDate& d : week) {
        dates.push_back(d.dateVal);
        EXPECT_FALSE(d.sign);
    }
    EXPECT_EQ(dates, (std::vector<std::string>{"2028-02-26", "2028-02-27", "2028-02-28", "2028-02-29", "2028-03-01",
                                               "2028-03-02", "2028-03-03"}));
    // The calendar date decides, not the hours passed: midnight already belongs to the new day. A
    // date written in another form is simply not today.
    EXPECT_TRUE(SignInWeek::IsToday("2028-02-29", At("2028-02-29 00:00:00")));
    EXPECT_FALSE(SignInWeek::IsToday("2028-02-29", At("2028-03-01 00:00:00")));
    EXPECT_FALSE(SignInWeek::IsToday("29.02.2028", At("2028-02-29 12:00:00")));
}

}  // namespace

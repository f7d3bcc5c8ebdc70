/*
 * Checks the DateTime value type, its three text forms and the Clock that supplies the current
 * moment. The general and the date-only form are strict and must write back what they read, while
 * the ISO form also takes shorter texts and drops fractions of a second. Arithmetic is tried at
 * month ends, around leap days, before 1970 and beyond both ends of the range. The Clock tests
 * change shared state, which their fixture restores. A last test feeds randomly altered texts to
 * the parsers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "platform/data/Clock.h"
#include "platform/data/DateTime.h"

using platform::Clock;
using platform::DateTime;
using platform::DayOfWeek;

TEST(DateTime, GeneralFormRoundTripsExactly) {
    // A leap day, a plain midnight and both ends of the range are included, as these are where a
    // conversion to a count and back would slip first.
    const DateTime samples[] = {DateTime(2024, 3, 5, 7, 8, 9), DateTime(2024, 2, 29, 23, 59, 59),
                                DateTime(1999, 12, 31), DateTime::MinValue(), DateTime::MaxValue()};
    for (const auto& t : samples) {
        const std::string text = t.ToString();
        auto back = DateTime::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, t) << text;
        EXPECT_EQ(back->ToString(), text);
    }
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).ToString(), "2024-03-05 07:08:09");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
}

TEST(DateTime, DateFormRoundTripsAsMidnight) {
    // The time of day is dropped in writing, so 18:30 comes back as midnight.
    EXPECT_EQ(DateTime(2024, 3, 5, 18, 30).ToDateString(), "2024-03-05");
    auto d = DateTime::ParseDate("2024-03-05");
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, DateTime(2024, 3, 5));
    EXPECT_EQ(d->ToDateString(), "2024-03-05");
}

TEST(DateTime, GarbageNeverParses) {
    // Many entries are one step from valid: a stray space, a missing digit, a sign in place of a
    // digit, or a day its month does not have. 1900-02-29 is among them because a century year is
    // a leap year only when divisible by 400.
    const char* garbage[] = {
        "", " ", "2024", "2024-03-05 ", " 2024-03-05 10:00:00", "2024-03-05 10:00:00 ", "2024-03-05T10:00:00",
        "2024-03-05 10:00", "2024-3-5 10:00:00", "2024/03/05 10:00:00", "2024-02-30 00:00:00",
        "2023-02-29 00:00:00", "1900-02-29 00:00:00", "2024-13-01 00:00:00", "2024-00-10 00:00:00",
        "2024-01-00 00:00:00", "0000-01-01 00:00:00", "2024-01-01 24:00:00", "2024-01-01 12:60:00",
        "2024-01-01 12:00:60", "-024-01-01 12:00:00", "+024-01-01 12:00:00", "2024-01-01 1a:00:00",
        "\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x94-01-01 12:00:00", "2024-01-01 12:00:00.5",
        "\xff\xfe\xfd", "12:00:00 2024-01-01", "nan", "2024-01-01\n12:00:00"};
    for (const char* text : garbage) EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
    // The explicit length keeps the zero byte inside the string. The text then has the full 19
    // characters of a valid one, so a length check alone would let it through.
    EXPECT_FALSE(DateTime::Parse(std::string("2024-01-01 12:00:0\0", 19)));
    EXPECT_FALSE(DateTime::Parse(std::string(100000, '9')));

    const char* badDates[] = {"", "2024-02-30", "2024-3-05", "2024-03-05 ", "20240305", "2024-03-05x", "9999"};
    for (const char* text : badDates) EXPECT_FALSE(DateTime::ParseDate(text)) << '"' << text << '"';
}

TEST(DateTime, Iso8601AcceptsWhatAPersonTypes) {
    // Seconds left out read as 0, and a fraction is cut off without rounding: 30.999 becomes 30.
    struct Case {
        const char* text;
        DateTime expected;
    } cases[] = {{"2024-03-05", DateTime(2024, 3, 5)},
                 {"2024-03-05T10:15", DateTime(2024, 3, 5, 10, 15)},
                 {"2024-03-05T10:15:30", DateTime(2024, 3, 5, 10, 15, 30)},
                 {"2024-03-05 10:15:30", DateTime(2024, 3, 5, 10, 15, 30)},
                 {"2024-03-05T10:15:30.999", DateTime(2024, 3, 5, 10, 15, 30)}};
    for (const auto& c : cases) {
        auto t = DateTime::ParseIso8601(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(*t, c.expected) << c.text;
    }
    // A time needs at least hours and minutes, a dot needs digits after it, and zone suffixes are
    // refused instead of being ignored.
    const char* refused[] = {"2024-03-05T", "2024-03-05T10", "2024-03-05T10:15Z", "2024-03-05T10:15:30+01:00",
                             "2024-03-05T10:15:30.", "2024-03-05T10:15:3", "2024-03-05X10:15"};
    for (const char* text : refused) EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
}

TEST(DateTime, MonthAndLeapYearBoundaries) {
    // January 31 plus 30 days is March 1 in 2024: 29 days reach February 29 and one more leaves
    // the month. From 2024-03-05, 366 days end on March 6, as no February 29 lies in between.
    struct Case {
        DateTime start;
        double days;
        DateTime expected;
    } cases[] = {
        {DateTime(2024, 2, 28), 1, DateTime(2024, 2, 29)},   {DateTime(2023, 2, 28), 1, DateTime(2023, 3, 1)},
        {DateTime(1900, 2, 28), 1, DateTime(1900, 3, 1)},    {DateTime(2000, 2, 28), 1, DateTime(2000, 2, 29)},
        {DateTime(2024, 12, 31), 1, DateTime(2025, 1, 1)},   {DateTime(2024, 3, 1), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 1, 31), 30, DateTime(2024, 3, 1)},   {DateTime(2024, 4, 30), 1, DateTime(2024, 5, 1)},
        {DateTime(2024, 3, 5), 366, DateTime(2025, 3, 6)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.start.AddDays(c.days), c.expected) << c.start.ToString() << " + " << c.days;

    // FromParts gives nothing for a day the calendar lacks, which makes it the way to check parts
    // that come from outside.
    EXPECT_TRUE(DateTime::FromParts(2024, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(2024, 4, 31));
    // The unchecked constructor rolls over instead.
    EXPECT_EQ(DateTime(2024, 13, 1), DateTime(2025, 1, 1));
    // Day 0 is the day before the first, here the leap day.
    EXPECT_EQ(DateTime(2024, 3, 0), DateTime(2024, 2, 29));
}

TEST(DateTime, PartsDateAndDayOfWeek) {
    const DateTime t(2024, 3, 5, 13, 4, 59);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 5);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 4);
    EXPECT_EQ(t.Second(), 59);
    EXPECT_EQ(t.Date(), DateTime(2024, 3, 5));
    EXPECT_EQ(t.GetDayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(DateTime(1970, 1, 1).GetDayOfWeek(), DayOfWeek::Thursday);
    // This lies four days before 1970-01-01, a Thursday. The remainder of a negative number is
    // negative in C++, so a weekday taken straight from a day count would fall outside the enum.
    EXPECT_EQ(DateTime(1969, 12, 28).GetDayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(1, 1, 1).GetDayOfWeek(), DayOfWeek::Monday);
    // Before 1970 the parts must not go negative.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 58).ToString(), "1969-12-31 23:59:58");
}

TEST(DateTime, HourDifferencesAroundOneDay) {
    const DateTime claimed(2024, 3, 5, 20, 0, 0);
    // 23.9 hours are 86040 seconds and 24.1 hours are 86760, both whole, so counting in seconds
    // loses nothing here.
    EXPECT_NEAR(claimed.AddHours(23.9).HoursSince(claimed), 23.9, 1e-9);
    EXPECT_NEAR(claimed.AddHours(24.1).HoursSince(claimed), 24.1, 1e-9);
    // Exactly 24 hours must not count as more than 24; a rounding error upwards would fail here.
    EXPECT_FALSE(claimed.AddHours(24).HoursSince(claimed) > 24);
    EXPECT_LT(claimed.AddHours(-2).HoursSince(claimed), 0);
    // 3 days 5 hours is three whole days.
    EXPECT_EQ(static_cast<int>(claimed.AddHours(3 * 24 + 5).DaysSince(claimed)), 3);
    EXPECT_EQ(claimed.AddDays(1).SecondsSince(claimed), 86400);
}

TEST(DateTime, AStoredMomentMoreThanADayAheadReadsAsUnreadable) {
    const DateTime now(2024, 3, 5, 20, 0, 0);
    struct Case {
        std::string text;
        bool read;
    };
    // The limit is 2024-03-06 20:00:00, one day after now, and it still counts. One second later,
    // which is 1.0 / 3600 of an hour, gives the same empty result as a text that does not parse.
    // There is no such limit backwards: 400 days ago is read.
    const Case cases[] = {
        {now.ToString(), true},
        {now.AddDays(-400).ToString(), true},
        {now.AddHours(23.5).ToString(), true},
        {now.AddDays(1).ToString(), true},  // exactly a day ahead still stands
        {now.AddDays(1).AddHours(1.0 / 3600).ToString(), false},
        {"2999-12-31 23:59:59", false},
        {"not a moment", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Clock::StoredMoment(c.text, now).has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(Clock::StoredMoment(c.text, now)->ToString(), c.text);
        }
    }
}

TEST(DateTime, ArithmeticStaysInRange) {
    // Results beyond either end stop at that end, so a sum can still be written and parsed again,
    // as the last check shows.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddHours(-1), DateTime::MinValue());
    // Converting a double this large to an integer is undefined in C++, so the limit has to apply
    // before any conversion.
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-1e300), DateTime::MinValue());
    // NaN compares false with every bound and would slip past a plain range check. Adding it
    // leaves the moment unchanged.
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(std::numeric_limits<double>::quiet_NaN()), DateTime(2024, 1, 1));
    EXPECT_TRUE(DateTime::Parse(DateTime::MaxValue().AddDays(5).ToString()));
}

// The Clock's setting is static and outlives a test. Without this reset a frozen or shifted time
// would leak into whatever test runs next.
class ClockTest : public testing::Test {
protected:
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, SetNowFreezesAndAdvanceMovesIt) {
    Clock::SetNow(DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_TRUE(Clock::IsFrozen());
    EXPECT_EQ(Clock::Now(), DateTime(2024, 3, 5, 10, 0, 0));
    // 24.1 hours are one day and six minutes.
    Clock::Advance(24.1);
    EXPECT_EQ(Clock::Now(), DateTime(2024, 3, 6, 10, 6, 0));
    // Two days back from March 6, 10:06 is March 4, 10:06, and Today cuts off the time.
    Clock::Advance(-48);
    EXPECT_EQ(Clock::Today(), DateTime(2024, 3, 4));
}

TEST_F(ClockTest, AdvanceOnTheSystemClockAddsAnOffset) {
    // Taken before the shift, so the difference measured below cannot be less than 25 hours.
    const DateTime before = Clock::SystemNow();
    Clock::Advance(25);
    EXPECT_FALSE(Clock::IsFrozen());
    const double hours = Clock::Now().HoursSince(before);
    EXPECT_GE(hours, 25.0);
    // The clock keeps running while shifted, so the upper bound leaves half an hour of slack
    // instead of asking for equality.
    EXPECT_LT(hours, 25.5);
    // Going back to the system clock must also discard the offset.
    Clock::UseSystem();
    EXPECT_LT(Clock::Now().HoursSince(before), 0.5);
}

TEST(DateTime, MutatedTextsNeverParseIntoInvalidDates) {
    // A fixed seed makes a failing text come up again on the next run.
    std::mt19937 random(777);
    const std::string valid = "2024-02-29 23:59:59";
    const char alphabet[] = "0123456789-: T.x\xff";
    for (int round = 0; round < 5000; ++round) {
        std::string text = valid;
        // Subtracting 1 leaves out the terminating zero of the literal. The new character may
        // equal the old one, so some texts stay valid and the checks below do get parsed values.
        text[random() % text.size()] = alphabet[random() % (sizeof alphabet - 1)];
        if (random() % 4 == 0) text.erase(random() % text.size(), 1);
        // A braced list of this kind needs both functions to have the same type.
        for (auto parse : {&DateTime::Parse, &DateTime::ParseIso8601}) {
            auto t = parse(text);
            if (!t) continue;
            EXPECT_TRUE(DateTime::FromParts(t->Year(), t->Month(), t->Day(), t->Hour(), t->Minute(), t->Second()))
                << text;
        }
        // Only the strict form must reproduce its text. 2023-02-29, a single changed digit away,
        // would print as March 1 if it were rolled over instead of refused. The ISO form is left
        // out because it accepts texts that ToString never writes, such as those with a T.
        if (auto t = DateTime::Parse(text)) {
            EXPECT_EQ(t->ToString(), text);
        }
    }
}

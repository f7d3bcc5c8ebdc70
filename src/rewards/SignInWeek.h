#pragma once
// The rules of the seven-day sign-in week and its stored form, apart from
// the panel that shows it: which week is current, how far into it today is,
// and the JSON text kept under "SignInArr".
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DateTime.h"
#include "rewards/SignInDate.h"

class SignInWeek {
public:
    static constexpr int kDays = 7;
    static constexpr const char* kPrefsKey = "SignInArr";

    // Seven unsigned days, the first one on `today`'s date.
    static std::vector<SignInDate> NewWeek(platform::DateTime today);

    // The stored text as a week. An empty text, and a text that does not
    // hold seven records with readable dates (logged), give an empty list,
    // which starts a new week: a damaged store must not lock the calendar.
    static std::vector<SignInDate> Parse(std::string_view json);
    // {"target":[{"dateVal":"2026-03-05","sign":false},...]}, no spaces.
    static std::string ToJson(const std::vector<SignInDate>& week);

    // The week to show on `now`: the stored one, or a new one beginning
    // today when there is none or the stored one is over (all seven days
    // signed and the seventh is not today). A new week is stored at once.
    static std::vector<SignInDate> Load(platform::DateTime now);
    // Writes the week under "SignInArr" and saves the store at once, so that
    // a sign-in survives the game being killed rather than quit.
    static void Store(const std::vector<SignInDate>& week);

    static int SignedCount(const std::vector<SignInDate>& week);
    // All seven days signed and the seventh is not today.
    static bool IsOver(const std::vector<SignInDate>& week, platform::DateTime now);
    // Whole days from the first day's date to `now`, truncated toward zero
    // (0 on the first day; negative when the clock was set back).
    static int DaysSinceStart(const std::vector<SignInDate>& week, platform::DateTime now);
    // The text parses as a "yyyy-MM-dd" date and is `now`'s calendar date.
    static bool IsToday(std::string_view dateVal, platform::DateTime now);
};

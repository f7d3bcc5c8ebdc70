/*
 * Keeps the sign-in week as JSON text in PlayerPrefs and decides when a new one replaces it. Load
 * parses the stored text and returns that week unless it is empty or over; otherwise it builds and
 * stores a new one, so its callers get seven days either way.
 */
#include "rewards/SignInWeek.h"

#include "platform/core/Debug.h"
#include "platform/data/JsonRecords.h"
#include "platform/data/PlayerPrefs.h"
#include "rewards/Serialization.h"

using namespace platform;

std::vector<SignInDate> SignInWeek::NewWeek(DateTime today) {
    std::vector<SignInDate> week;
    for (int i = 0; i < kDays; ++i) week.push_back({today.Date().AddDays(i).ToDateString(), false});
    return week;
}

std::vector<SignInDate> SignInWeek::Parse(std::string_view json) {
    if (json.empty()) return {};
    Serialization<SignInDate> stored;
    if (!JsonRecords::FromJsonText(json, stored)) {
        Debug::LogWarning("SignInArr is not a JSON object; a new sign-in week starts.");
        return {};
    }
    const std::vector<SignInDate>& week = stored.ToList();
    // An object without any records counts as no week and is not logged.
    if (week.empty()) return {};
    bool readable = week.size() == static_cast<size_t>(kDays);
    for (const SignInDate& day : week) readable = readable && DateTime::ParseDate(day.dateVal).has_value();
    if (!readable) {
        Debug::LogWarning("SignInArr does not hold seven days with readable dates; a new sign-in week starts.");
        return {};
    }
    return week;
}

std::string SignInWeek::ToJson(const std::vector<SignInDate>& week) {
    return JsonRecords::ToJsonText(Serialization<SignInDate>(week));
}

std::vector<SignInDate> SignInWeek::Load(DateTime now) {
    std::vector<SignInDate> week = Parse(PlayerPrefs::GetString(kPrefsKey, ""));
    if (!week.empty() && !IsOver(week, now)) return week;
    week = NewWeek(now);
    Store(week);
    return week;
}

void SignInWeek::Store(const std::vector<SignInDate>& week) {
    PlayerPrefs::SetString(kPrefsKey, ToJson(week));
    PlayerPrefs::Save();
}

int SignInWeek::SignedCount(const std::vector<SignInDate>& week) {
    int n = 0;
    for (const SignInDate& day : week) n += day.sign ? 1 : 0;
    return n;
}

// An empty week has a count of 0, so back() is not reached for it. A week with a missed day is not
// over, however old. If the seventh day is 2026-03-11 and all are signed, the week stays through
// that date and is replaced on the 12th.
bool SignInWeek::IsOver(const std::vector<SignInDate>& week, DateTime now) {
    return SignedCount(week) >= kDays && !IsToday(week.back().dateVal, now);
}

// The result is not capped at the week's length: ten days after the first date it is 10, which
// puts all seven days within reach.
int SignInWeek::DaysSinceStart(const std::vector<SignInDate>& week, DateTime now) {
    if (week.empty()) return 0;
    auto first = DateTime::ParseDate(week.front().dateVal);
    if (!first) return 0;
    return static_cast<int>(now.DaysSince(*first));
}

bool SignInWeek::IsToday(std::string_view dateVal, DateTime now) {
    auto date = DateTime::ParseDate(dateVal);
    return date && *date == now.Date();
}

/*
 * Holds a date and time as whole seconds counted from 1970-01-01 00:00, with no time zone, and
 * converts to and from calendar fields and text. The constructor and FromSeconds clamp to the
 * range kMinSeconds to kMaxSeconds, and the arithmetic goes through FromSeconds, so results stay
 * inside it. The constructor carries overflowing parts, whereas FromParts and the parsers refuse
 * them. Calendar fields are not stored but worked out from the seconds on each call.
 */
#include "platform/data/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as months of the year before, which puts the leap day at the end
    // of the counted year. For 1970-01-01 that gives y 1969, era 4, yoe 369, doy 306 and doe
    // 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil. Day 0 becomes 719468, so era 4 and doe 135080, then yoe 369 and
// doy 306; mp 10 means January, d is 1, and the year goes up by one again to 1970.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Rounds down where C++ division rounds towards zero. Second -1 must belong to day -1, 1969-12-31,
// and not to day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; FromParts tests it before calling.
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Reads exactly `count` ASCII digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t count) {
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        // Signs and spaces are refused along with everything else that is not a digit.
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool CharAt(std::string_view text, size_t pos, char c) { return pos < text.size() && text[pos] == c; }

std::optional<DateTime> ParseDatePart(std::string_view text) {
    // Only the first ten characters are examined; what follows them is the caller's concern.
    if (text.size() < 10 || !CharAt(text, 4, '-') || !CharAt(text, 7, '-')) return std::nullopt;
    auto y = Digits(text, 0, 4), m = Digits(text, 5, 2), d = Digits(text, 8, 2);
    if (!y || !m || !d) return std::nullopt;
    return DateTime::FromParts(*y, *m, *d);
}

bool IsFraction(std::string_view text) {
    // A lone "." is not a fraction.
    if (text.size() < 2 || text[0] != '.') return false;
    return std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "HH:mm" or "HH:mm:ss" with an optional ".digits" after the seconds.
std::optional<int> ParseTimeOfDay(std::string_view text) {
    // Lengths 6 and 7 would be a cut-off seconds part. Fraction digits are checked but dropped, so
    // "12:30:00.25" gives 45000, and a zone suffix such as "Z" makes the text invalid.
    if ((text.size() != 5 && text.size() < 8) || !CharAt(text, 2, ':')) return std::nullopt;
    auto h = Digits(text, 0, 2), mi = Digits(text, 3, 2);
    std::optional<int> s = 0;
    if (text.size() >= 8) {
        if (!CharAt(text, 5, ':')) return std::nullopt;
        s = Digits(text, 6, 2);
        if (text.size() > 8 && !IsFraction(text.substr(8))) return std::nullopt;
    }
    if (!h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    return *h * 3600 + *mi * 60 + *s;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Months are counted from year 0 so that excess carries into the year: month 13 of 2023
    // becomes January 2024. Days are added to the first of the month, so February 30, 2023 becomes
    // March 2, and day 0 is the last day of the previous month.
    const int64_t months = static_cast<int64_t>(year) * 12 + (month - 1);
    const int64_t y = FloorDiv(months, 12);
    const int64_t m = months - y * 12 + 1;
    const int64_t days = DaysFromCivil(y, m, 1) + (day - 1);
    const int64_t s = days * kSecondsPerDay + static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 +
                      second;
    seconds_ = std::clamp(s, kMinSeconds, kMaxSeconds);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    // Relies on the month test above. 2023-02-29 is refused here, where the constructor would
    // carry it into March.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

DateTime DateTime::FromSeconds(int64_t secondsSinceEpoch) {
    DateTime t;
    t.seconds_ = std::clamp(secondsSinceEpoch, kMinSeconds, kMaxSeconds);
    return t;
}

DateTime DateTime::MinValue() { return FromSeconds(kMinSeconds); }
DateTime DateTime::MaxValue() { return FromSeconds(kMaxSeconds); }

int DateTime::Year() const { return CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).day; }
// Counting from midnight of the same day keeps the remainder positive for times before 1970 as
// well.
int DateTime::Hour() const { return static_cast<int>((seconds_ - Date().seconds_) / 3600); }
int DateTime::Minute() const { return static_cast<int>((seconds_ - Date().seconds_) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>((seconds_ - Date().seconds_) % 60); }

DayOfWeek DateTime::GetDayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const int64_t days = FloorDiv(seconds_, kSecondsPerDay);
    // The remainder of a negative day is negative, so 7 is added first: day -1 gives (-1 + 7 + 4)
    // % 7 = 3, the Wednesday before that Thursday.
    return static_cast<DayOfWeek>(((days % 7) + 7 + 4) % 7);
}

DateTime DateTime::Date() const { return FromSeconds(FloorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(seconds)) return *this;
    // Clamp before converting: the span of representable dates is far inside int64.
    const double limit = static_cast<double>(kMaxSeconds - kMinSeconds);
    // Fractions round to the nearest second, halves away from zero, so adding 1.5 moves the time
    // by 2. Infinities end up at the limit.
    const double delta = std::round(std::clamp(seconds, -limit, limit));
    return FromSeconds(seconds_ + static_cast<int64_t>(delta));
}
DateTime DateTime::AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

int64_t DateTime::SecondsSince(const DateTime& earlier) const { return seconds_ - earlier.seconds_; }
double DateTime::HoursSince(const DateTime& earlier) const {
    return static_cast<double>(SecondsSince(earlier)) / 3600.0;
}
double DateTime::DaysSince(const DateTime& earlier) const {
    return static_cast<double>(SecondsSince(earlier)) / 86400.0;
}

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buffer;
}

std::string DateTime::ToDateString() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", Year(), Month(), Day());
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The exact length and the space rule out the "T" form, fractions and times without seconds,
    // which ParseIso8601 would accept.
    if (text.size() != 19 || text[10] != ' ') return std::nullopt;
    return ParseIso8601(text);
}

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    return ParseDatePart(text);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    auto date = ParseDatePart(text);
    // A date alone means midnight. Past this line the text has more than ten characters, so
    // reading text[10] is within bounds.
    if (!date || text.size() == 10) return date;
    if (text[10] != 'T' && text[10] != ' ') return std::nullopt;
    auto time = ParseTimeOfDay(text.substr(11));
    if (!time) return std::nullopt;
    return date->AddSeconds(*time);
}

}  // namespace platform

#pragma once
// A local calendar date and time to the second, with no time zone: the value
// the game reads from Clock and keeps in the preferences store.
//
// Whole seconds on purpose: the stored moments ("TimeInit",
// "DailyRewardClaimed") are written with ToString() and read back with
// Parse(), and that round trip must give back exactly the same value.
//
// Arithmetic is plain calendar arithmetic (a day is always 24 hours), and
// every result is kept inside 0001-01-01 00:00:00 .. 9999-12-31 23:59:59 so
// that the four-digit text forms always hold it.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Out-of-range parts roll over (month 13 is January of the next year,
    // day 0 the last day of the previous month); use FromParts to validate.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // nullopt unless every part is a real calendar value.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static DateTime MinValue();
    static DateTime MaxValue();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DayOfWeek GetDayOfWeek() const;
    // Midnight at the start of this day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;  // rounded to the nearest second
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    // this - earlier; negative when `earlier` is in fact later.
    int64_t SecondsSince(const DateTime& earlier) const;
    double HoursSince(const DateTime& earlier) const;
    double DaysSince(const DateTime& earlier) const;

    // The general form "yyyy-MM-dd HH:mm:ss"; Parse(ToString()) gives back this value.
    std::string ToString() const;
    // "yyyy-MM-dd".
    std::string ToDateString() const;

    // Exactly "yyyy-MM-dd HH:mm:ss"; anything else is nullopt.
    static std::optional<DateTime> Parse(std::string_view text);
    // Exactly "yyyy-MM-dd", as midnight of that day.
    static std::optional<DateTime> ParseDate(std::string_view text);
    // What a person types (the automation driver's "clock set"): "yyyy-MM-dd",
    // optionally followed by 'T' or ' ' and "HH:mm", "HH:mm:ss" or
    // "HH:mm:ss.fraction" (the fraction is dropped). No zone suffix: this is
    // the local clock.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
    bool operator==(const DateTime&) const = default;

private:
    static DateTime FromSeconds(int64_t secondsSinceEpoch);
    // Seconds since 1970-01-01 00:00:00 of this calendar, no zone.
    int64_t seconds_ = kMinSeconds;

    static constexpr int64_t kMinSeconds = -62135596800;  // 0001-01-01 00:00:00
    static constexpr int64_t kMaxSeconds = 253402300799;  // 9999-12-31 23:59:59
};

}  // namespace platform

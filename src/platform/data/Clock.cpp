/*
 * Gives the game a local time that can be shifted or frozen. One shared ClockState holds either a
 * frozen moment or an hour offset, which Now applies on each read.
 */
#include "platform/data/Clock.h"

#include <ctime>

namespace platform {
namespace {
struct ClockState {
    bool frozen = false;
    DateTime frozenNow;
    double offsetHours = 0;
};
ClockState& State() {
    static ClockState s;
    return s;
}
}  // namespace

DateTime Clock::Now() {
    const auto& s = State();
    if (s.frozen) return s.frozenNow;
    return SystemNow().AddHours(s.offsetHours);
}

void Clock::SetNow(DateTime now) {
    // Replacing the whole state also drops any earlier offset.
    State() = ClockState{true, now, 0};
}

void Clock::Advance(double hours) {
    auto& s = State();
    if (s.frozen)
        s.frozenNow = s.frozenNow.AddHours(hours);
    else
        s.offsetHours += hours;
}

void Clock::UseSystem() { State() = ClockState{}; }
bool Clock::IsFrozen() { return State().frozen; }

DateTime Clock::SystemNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&t, &local)) return DateTime{1970, 1, 1};
    // A leap second of 60 would roll over into the next minute, so it becomes 59.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec > 59 ? 59 : local.tm_sec);
}

std::optional<DateTime> Clock::StoredMoment(const std::string& text, DateTime now) {
    constexpr int64_t kDay = 24 * 60 * 60;
    std::optional<DateTime> moment = DateTime::Parse(text);
    // Exactly 86400 seconds ahead still stands; 86401 gives nullopt.
    if (moment && moment->SecondsSince(now) > kDay) return std::nullopt;
    return moment;
}

}  // namespace platform

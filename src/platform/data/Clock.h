#pragma once
// The local date and time the game reads (daily gift, sign-in calendar,
// ranking growth). Normally the system's local clock; tests and the
// automation driver move it.
#include <optional>
#include <string>

#include "platform/data/DateTime.h"

namespace platform {

class Clock {
public:
    // The local now: the system clock plus any offset from Advance, or the
    // virtual moment set by SetNow.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    // Freezes the clock at `now`; it then moves only through Advance and SetNow.
    static void SetNow(DateTime now);
    // Moves the clock by `hours` (may be negative or fractional). On the
    // system clock this adds an offset, so the clock keeps running.
    static void Advance(double hours);
    // Back to the system's local clock, no offset.
    static void UseSystem();
    static bool IsFrozen();

    // The system's local clock, ignoring SetNow and Advance.
    static DateTime SystemNow();

    // A moment the game stored earlier ("DailyRewardClaimed", "TimeInit"),
    // read against `now`: nullopt when the text is not a date and time, or
    // when it lies more than a day after `now`. Such a moment comes from a
    // clock that was set forward and back; counting from it would hold the
    // gift and the ranking back until the clock caught up, so callers treat
    // it like an unreadable one. Within a day it stands (a clock set back a
    // little, a journey across time zones).
    static std::optional<DateTime> StoredMoment(const std::string& text, DateTime now);
};

}  // namespace platform

// Stored moments ("TimeInit", "DailyRewardClaimed") and the driver's
// "clock set" text. A text either reads as a real calendar moment that
// writes back as the same text, or is refused; calendar arithmetic on what
// was read never leaves the four-digit years.
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "platform/data/DateTime.h"

using platform::DateTime;

namespace {

void CheckInRange(const DateTime& t) {
    FUZZ_CHECK(t >= DateTime::MinValue());
    FUZZ_CHECK(t <= DateTime::MaxValue());
    FUZZ_CHECK(t.ToString().size() == 19);
    FUZZ_CHECK(DateTime::Parse(t.ToString()) == t);
    FUZZ_CHECK(DateTime::FromParts(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second()) == t);
}

// With an odd first byte, the last eight bytes are an amount of days (a
// double) that the arithmetic is tried with: huge, tiny, negative and
// non-finite steps. The text is what lies between.
struct Input {
    std::string_view text;
    double days = 1.5;
};

Input Split(const uint8_t* data, size_t size) {
    auto [selector, rest] = fuzzsupport::TakeSelector(data, size);
    Input in{rest};
    if ((selector & 1) && rest.size() >= sizeof in.days) {
        std::memcpy(&in.days, rest.data() + rest.size() - sizeof in.days, sizeof in.days);
        in.text = rest.substr(0, rest.size() - sizeof in.days);
    }
    return in;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietLog();
    const auto [text, days] = Split(data, size);

    if (auto t = DateTime::Parse(text)) {
        CheckInRange(*t);
        FUZZ_CHECK(t->ToString() == text);
    }
    if (auto d = DateTime::ParseDate(text)) {
        CheckInRange(*d);
        FUZZ_CHECK(d->ToDateString() == text);
        FUZZ_CHECK(d->Date() == *d);
    }
    if (auto t = DateTime::ParseIso8601(text)) {
        CheckInRange(*t);
        FUZZ_CHECK(text.substr(0, 10) == t->ToDateString());
        const DateTime later = t->AddDays(days);
        CheckInRange(later);
        CheckInRange(t->AddHours(days));
        CheckInRange(t->AddSeconds(days));
        FUZZ_CHECK(later.SecondsSince(*t) == -t->SecondsSince(later));
        FUZZ_CHECK(static_cast<int>(t->GetDayOfWeek()) >= 0 && static_cast<int>(t->GetDayOfWeek()) <= 6);
    }
    return 0;
}

// The stored sign-in week ("SignInArr": {"target":[{"dateVal","sign"} x 7]}).
// Any text gives either nothing (a new week starts) or seven days with
// readable dates that write back to the same week; loading on any day gives
// a usable week and stores it in a form that reads back as that week.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/data/DateTime.h"
#include "platform/data/PlayerPrefs.h"
#include "rewards/SignInWeek.h"

using namespace platform;

namespace {

bool Same(const std::vector<SignInDate>& a, const std::vector<SignInDate>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].dateVal != b[i].dateVal || a[i].sign != b[i].sign) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietLog();
    auto [selector, text] = fuzzsupport::TakeSelector(data, size);

    const std::vector<SignInDate> week = SignInWeek::Parse(text);
    FUZZ_CHECK(week.empty() || week.size() == static_cast<size_t>(SignInWeek::kDays));
    for (const SignInDate& day : week) FUZZ_CHECK(DateTime::ParseDate(day.dateVal).has_value());
    FUZZ_CHECK(Same(SignInWeek::Parse(SignInWeek::ToJson(week)), week));

    // A day near the stored week (the selector moves it by up to 16 days
    // either way), or an ordinary day when nothing was readable.
    DateTime now(2024, 5, 17, 10, 0, 0);
    if (!week.empty()) now = DateTime::ParseDate(week.front().dateVal)->AddHours(10);
    now = now.AddDays(static_cast<int>(selector % 33) - 16);

    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(SignInWeek::kPrefsKey, std::string(text));
    const std::vector<SignInDate> shown = SignInWeek::Load(now);
    FUZZ_CHECK(shown.size() == static_cast<size_t>(SignInWeek::kDays));
    FUZZ_CHECK(!SignInWeek::IsOver(shown, now));
    FUZZ_CHECK(Same(SignInWeek::Parse(PlayerPrefs::GetString(SignInWeek::kPrefsKey)), shown));
    if (!week.empty() && !SignInWeek::IsOver(week, now)) FUZZ_CHECK(Same(shown, week));
    (void)SignInWeek::DaysSinceStart(shown, now);
    return 0;
}

/*
 * Advances a countdown on unscaled time and ends through Finish, reached either from Update when
 * time runs out or from Close. The finished_ flag lets just the first of these report a result.
 */
#include "platform/host/SponsorBreak.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

void SponsorBreak::Reflect(Fields& f) {
    f.Field("seconds", seconds);
    f.Field("countdownFormat", countdownFormat);
    f.Field("countdown", countdown);
    f.Field("progressFill", progressFill);
    f.Field("progressWidth", progressWidth);
}

void SponsorBreak::Start() { Show(); }

void SponsorBreak::Update() {
    if (finished_) return;
    elapsed_ += Time::unscaledDeltaTime;
    if (elapsed_ >= seconds) {
        Finish(true);
        return;
    }
    Show();
}

void SponsorBreak::Show() {
    const float left = std::max(0.0f, seconds - elapsed_);
    if (countdown) {
        std::string text = countdownFormat;
        // Rounded up, so 4.2 s left shows 5, and 0 is not shown while time remains.
        const std::string number = std::to_string(static_cast<int>(std::ceil(left)));
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, number);
        countdown->text = text;
    }
    if (progressFill) {
        // A zero or negative duration counts as complete, which avoids dividing by zero.
        const float done = seconds > 0 ? std::min(1.0f, elapsed_ / seconds) : 1.0f;
        progressFill->sizeDelta.x = progressWidth * done;
    }
}

void SponsorBreak::Close() {
    if (!finished_) Finish(false);
}

void SponsorBreak::Finish(bool watched) {
    finished_ = true;
    // The callback is moved to a local before the call, so it no longer depends on this
    // component's member while it runs.
    auto done = std::move(onFinished);
    onFinished = nullptr;
    Object::Destroy(gameObject());
    if (done) done(watched);
}

}  // namespace platform

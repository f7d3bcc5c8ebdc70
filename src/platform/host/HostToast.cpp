/*
 * Counts unscaled time each frame, fades the group over the last fadeSeconds and then destroys its
 * own game object; SetMessage restarts the count.
 */
#include "platform/host/HostToast.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform {

void HostToast::Reflect(Fields& f) {
    f.Field("seconds", seconds);
    f.Field("fadeSeconds", fadeSeconds);
    f.Field("label", label);
    f.Field("group", group);
}

void HostToast::SetMessage(const std::string& text) {
    if (label) label->text = text;
    elapsed_ = 0;
}

void HostToast::Update() {
    elapsed_ += Time::unscaledDeltaTime;
    // With the defaults the fade starts at 1.7 s, so at 1.85 s alpha is 1 - 0.15 / 0.3 = 0.5.
    const float fadeFrom = seconds - fadeSeconds;
    if (group && fadeSeconds > 0 && elapsed_ > fadeFrom)
        group->alpha = std::clamp(1.0f - (elapsed_ - fadeFrom) / fadeSeconds, 0.0f, 1.0f);
    if (elapsed_ >= seconds) Object::Destroy(gameObject());
}

}  // namespace platform

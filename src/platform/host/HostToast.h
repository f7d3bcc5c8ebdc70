#pragma once
// The desktop's stand-in for the phone's toast: a short line of text near the
// bottom of the screen (assets/prefabs/host/Toast.json) that fades out after
// `seconds`.
#include <string>

#include "platform/core/Component.h"

namespace platform {

class Text;
class CanvasGroup;

class HostToast : public Component {
public:
    CS_COMPONENT(HostToast)

    float seconds = 2;
    float fadeSeconds = 0.3f;
    Ref<Text> label;
    Ref<CanvasGroup> group;

    void Reflect(Fields& f) override;
    void Update() override;
    void SetMessage(const std::string& text);

private:
    float elapsed_ = 0;
};

}  // namespace platform

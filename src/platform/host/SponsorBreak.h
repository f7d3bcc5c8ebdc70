#pragma once
// The desktop's stand-in for a rewarded video: a sponsor break drawn over
// the game (assets/prefabs/host/SponsorBreak.json) that counts down
// `seconds`. Watching to the end reports true, closing it early false;
// either way the overlay goes away. Runs on unscaled time so that a paused
// game still finishes the break.
#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace platform {

class Text;
class RectTransform;

class SponsorBreak : public Component {
public:
    CS_COMPONENT(SponsorBreak)

    float seconds = 5;
    // "{0}" stands for the whole seconds left.
    std::string countdownFormat = "{0}";
    Ref<Text> countdown;
    Ref<RectTransform> progressFill;  // its width grows from 0 to `progressWidth`
    float progressWidth = 400;

    void Reflect(Fields& f) override;
    void Start() override;
    void Update() override;

    // The close button's call: ends the break early.
    void Close();
    // Called once with whether the break was watched to the end.
    std::function<void(bool watched)> onFinished;

    float elapsed() const { return elapsed_; }
    bool finished() const { return finished_; }

private:
    void Show();
    void Finish(bool watched);
    float elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace platform

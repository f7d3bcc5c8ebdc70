/*
 * Keeps a sequence's items with their start times and plays them up to a given time, as called by
 * TweenCore::AdvanceTo.
 */
#include "platform/anim/SequenceCore.h"

#include <algorithm>

#include "platform/core/MainLoop.h"

namespace platform {

// The tween's delay and duration are read now: added at 0.2 with delay 0.1 and duration 0.3, it
// pushes the end to 0.6.
void SequenceCore::Add(float at, std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    tween->nested = true;
    lastStart_ = at;
    end_ = std::max(end_, at + tween->delay + tween->Duration());
    items_.push_back({at, std::move(tween), nullptr, false});
}

void SequenceCore::AddCallback(float at, std::function<void()> callback) {
    lastStart_ = at;
    end_ = std::max(end_, at);
    items_.push_back({at, nullptr, std::move(callback), false});
}

void SequenceCore::GotoTime(float t) {
    // Index loop and copies: a callback may add to or kill this sequence.
    for (size_t i = 0; i < items_.size() && !killed; ++i) {
        Item& item = items_[i];
        if (t + 1e-5f < item.at) continue;
        if (item.tween) {
            auto tween = item.tween;
            tween->AdvanceTo(t - item.at);
        } else if (!item.called) {
            // Marked before the call, so that a callback cannot run twice.
            item.called = true;
            auto callback = item.callback;
            if (callback) MainLoop::Guard("sequence callback", callback);
        }
    }
}

}  // namespace platform

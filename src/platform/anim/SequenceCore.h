/*
 * Declares a timeline that is itself a TweenCore, so the runner advances, delays, completes and
 * kills it like a single tween.
 */
#pragma once
// SequenceCore: the timeline behind a Sequence handle.
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/TweenCore.h"

namespace platform {

class SequenceCore final : public TweenCore {
public:
    struct Item {
        float at = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
        // Used by callback items; a tween keeps its own finished state.
        bool called = false;
    };

    void Add(float at, std::shared_ptr<TweenCore> tween);
    void AddCallback(float at, std::function<void()> callback);
    // Moves the end but not the last start, so a later Join still lines up with the previous item.
    void Extend(float seconds) { end_ += seconds; }
    float end() const { return end_; }
    float lastStart() const { return lastStart_; }

    float Duration() const override { return end_; }
    void GotoTime(float t) override;

private:
    std::vector<Item> items_;
    float end_ = 0;
    float lastStart_ = 0;
};

}  // namespace platform

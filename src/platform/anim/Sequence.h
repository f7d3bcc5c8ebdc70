#pragma once
// Sequence: tweens and callbacks laid out on one timeline.
//
//   Sequence::Create()
//       .Append(Tween::Scale(body, 1.1f, 0.2f))
//       .Append(Tween::Scale(body, 0.95f, 0.1f))
//       .Join(Tween::Fade(mask, 0.5f, 0.1f))    // alongside the previous one
//       .AppendInterval(0.3f)
//       .AppendCallback([] { ... });
//
// Append puts an item at the current end, Join at the start of the item
// added last, Insert at a given time. A tween put in a sequence is driven
// by it (it no longer runs on its own). Items at the same time run in the
// order they were added. SetTarget ties the whole sequence to an object's
// life.
#include <functional>
#include <memory>

#include "platform/anim/Tween.h"

namespace platform {

class Object;
class SequenceCore;

class Sequence {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
    Sequence& SetDelay(float seconds);
    Sequence& SetTarget(const Object* target);
    Sequence& OnComplete(std::function<void()> callback);

    void Kill(bool complete = false);
    bool IsActive() const;
    bool IsComplete() const;
    float Duration() const;

private:
    std::shared_ptr<SequenceCore> core_;
};

}  // namespace platform

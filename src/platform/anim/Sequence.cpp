/*
 * Forwards the calls on a Sequence handle to a shared SequenceCore, which copies of the handle
 * have in common; a default-made handle has no core, so its calls do nothing and its queries
 * return false or 0.
 */
#include "platform/anim/Sequence.h"

#include "platform/anim/SequenceCore.h"

namespace platform {

// The runner shares ownership, so the sequence plays on after the handle is gone.
Sequence Sequence::Create() {
    Sequence s;
    s.core_ = std::make_shared<SequenceCore>();
    TweenRunner::Add(s.core_);
    return s;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (core_) core_->Add(core_->end(), tween.core());
    return *this;
}

// Uses the start of the last added item, callbacks included; on an empty sequence that is 0. After
// appending 0.2 s and 0.1 s tweens, a join starts at 0.2.
Sequence& Sequence::Join(const Tween& tween) {
    if (core_) core_->Add(core_->lastStart(), tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (core_) core_->Add(atSeconds, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) core_->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) core_->AddCallback(core_->end(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (core_) core_->AddCallback(atSeconds, std::move(callback));
    return *this;
}

// Shifts the whole timeline; Duration does not include it.
Sequence& Sequence::SetDelay(float seconds) {
    if (core_) core_->delay = seconds;
    return *this;
}

Sequence& Sequence::SetTarget(const Object* target) {
    if (core_) core_->SetTarget(target);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

void Sequence::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

bool Sequence::IsActive() const { return core_ && !core_->killed && !core_->complete && !core_->TargetLost(); }
bool Sequence::IsComplete() const { return core_ && core_->complete; }
float Sequence::Duration() const { return core_ ? core_->Duration() : 0.0f; }

}  // namespace platform

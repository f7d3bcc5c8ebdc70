/*
 * Animates the player's chick: it dresses it once from the shared state, then sways, hops and
 * blinks it every frame. Three static functions turn elapsed time into an angle, a height and an
 * eye weight, and Update applies them to the transform, the shadow and the body's blend shape.
 * Negative values of hopTime_ and blinkTime_ mean that no hop or blink is running, and Hop starts
 * both by setting them to 0. Start must run before the first Update, as it records the resting
 * height and shadow size that the motion is measured from.
 */
#include "dressup/LivingChick.h"

#include <algorithm>
#include <cmath>

#include "dressup/ChickDressing.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shell/sound/SoundManager.h"
#include "shell/state/GlobalVariables.h"

using namespace platform;

namespace {
constexpr int kEyesClosed = 1;  // the body's eye-closing blend shape
}  // namespace

// Scene-set parts and tuning only; the running timers and the resting values stay out because
// Start and Update own them.
void LivingChick::Reflect(Fields& f) {
    f.Field("dressesHolder", dressesHolder);
    f.Field("pantsHolder", pantsHolder);
    f.Field("skirtsHolder", skirtsHolder);
    f.Field("shirtsHolder", shirtsHolder);
    f.Field("shoesHolder", shoesHolder);
    f.Field("hairHolder", hairHolder);
    f.Field("accessoriesHolder", accessoriesHolder);
    f.Field("chickBody", chickBody);
    f.Field("chickEyebrows", chickEyebrows);
    f.Field("chickEyes", chickEyes);
    f.Field("peepSound", peepSound);
    f.Field("shadow", shadow);
    f.Field("swayDegrees", swayDegrees);
    f.Field("swaySeconds", swaySeconds);
    f.Field("hopHeight", hopHeight);
    f.Field("hopSeconds", hopSeconds);
    f.Field("blinkSeconds", blinkSeconds);
    f.Field("blinkPauses", blinkPauses);
}

void LivingChick::Start() {
    // Taken while the chick is at rest. Update writes baseY_ + lift each frame instead of adding
    // to the current height, so hops cannot make the chick drift.
    baseY_ = transform()->localPosition.y;
    if (GameObject* s = shadow.get()) shadowScale_ = s->transform()->localScale.x;
    // With no pauses given, untilBlink_ starts at 0 and is never refilled, so one blink follows
    // another.
    untilBlink_ = blinkPauses.empty() ? 0 : blinkPauses.front();
    Dress();
}

void LivingChick::Dress() {
    ChickDressing::DressFull({dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder},
                             GlobalVariables::currentOutfit.get());
    ChickDressing::ApplyMakeUp(chickBody.get(), chickEyebrows.get(), chickEyes.get());
    if (GlobalVariables::chosenHair && hairHolder)
        ChickDressing::PlaceHair(hairHolder.get(), GlobalVariables::chosenHair);
    ChickDressing::PlaceAccessories(accessoriesHolder.get(), GlobalVariables::currentOutfit.get(),
                                    GlobalVariables::chosenHair);
}

// A sine with period `seconds`. With 2.5 degrees and 3.4 seconds it reaches +2.5 at 0.85 s, 0 at
// 1.7 s and -2.5 at 2.55 s. A zero or negative period means no sway.
float LivingChick::SwayAngle(float t, float degrees, float seconds) {
    if (seconds <= 0) return 0;
    return degrees * std::sin(2 * kPi * t / seconds);
}

float LivingChick::HopOffset(float t, float height, float seconds) {
    if (seconds <= 0 || t <= 0 || t >= seconds) return 0;
    const float u = t / seconds;
    // The parabola u(1 - u) peaks at 1/4, so the factor 4 makes the peak equal `height`. With
    // height 0.35 and 0.42 s, t = 0.21 gives u = 0.5 and 4 * 0.35 * 0.25 = 0.35.
    return 4 * height * u * (1 - u);
}

float LivingChick::BlinkWeight(float t, float seconds) {
    if (seconds <= 0 || t <= 0 || t >= seconds) return 0;
    const float u = t / seconds;
    // A straight ramp up and down. For a 0.16 s blink, t = 0.04 gives u = 0.25 and weight 50, t =
    // 0.08 gives 100, and t = 0.12 gives 50 again.
    return 100 * (u < 0.5f ? u * 2 : (1 - u) * 2);
}

void LivingChick::Update() {
    const float dt = Time::deltaTime;
    time_ += dt;
    Transform* t = transform();
    // Replaces the whole local rotation, so a turn of the model has to sit on another object than
    // this one.
    t->localRotation = Quaternion::Euler(0, 0, SwayAngle(time_, swayDegrees, swaySeconds));
    float lift = 0;
    if (hopping()) {
        hopTime_ += dt;
        lift = HopOffset(hopTime_, hopHeight, hopSeconds);
        // HopOffset already returned 0 for this time, so the chick is back at baseY_ in the same
        // frame in which the hop ends.
        if (hopTime_ >= hopSeconds) hopTime_ = -1;
    }
    t->localPosition.y = baseY_ + lift;
    // Passed as a fraction of the full hop, 0 on the ground and 1 at the top; the test avoids
    // dividing by a zero hopHeight.
    SetShadow(hopHeight > 0 ? lift / hopHeight : 0);
    Blink(dt);
}

// Counts down the pause, then runs the blink. In the last frame BlinkWeight is given a time at or
// past the end and returns 0, so the eyes are fully open before blinkTime_ goes back to -1.
void LivingChick::Blink(float dt) {
    if (blinkTime_ < 0) {
        untilBlink_ -= dt;
        if (untilBlink_ > 0) return;
        blinkTime_ = 0;
    }
    blinkTime_ += dt;
    SetEyes(BlinkWeight(blinkTime_, blinkSeconds));
    if (blinkTime_ < blinkSeconds) return;
    blinkTime_ = -1;
    if (!blinkPauses.empty()) {
        pause_ = (pause_ + 1) % blinkPauses.size();
        // Pauses are taken in turn and wrap around: with four, the index runs 0, 1, 2, 3, 0. A
        // pause is never shorter than one blink, so 0.25 s stands beside a 0.16 s blink but 0.1 s
        // would become 0.16 s. A blink started by Hop uses up a turn as well.
        untilBlink_ = std::max(blinkSeconds, blinkPauses[pause_]);
    }
}

void LivingChick::SetShadow(float lift) {
    GameObject* s = shadow.get();
    if (!s) return;
    // At the top of a hop the shadow shrinks to 65 % of its resting size. On the ground k is
    // exactly 1, so the comparison below matches and the scale is not written again.
    const float k = 1 - 0.35f * lift;
    Transform* t = s->transform();
    if (t->localScale.x == shadowScale_ * k) return;
    t->localScale = {shadowScale_ * k, shadowScale_ * k, 1};
}

void LivingChick::OnMouseDown() { Hop(); }

// A tap during a hop restarts the arc from the ground and counts as another hop. The hop and the
// blink run with the sound off too; only the peep depends on the switch.
void LivingChick::Hop() {
    hopTime_ = 0;
    ++hops_;
    // A blink at the start of the hop: eyes squeezed shut for joy.
    blinkTime_ = 0;
    const bool heard = peepSound && SoundManager::soundOn == 1;
    if (heard) peepSound->Play();
    Debug::Log(heard ? "Home chick hops with a peep" : "Home chick hops (sound off)");
}

void LivingChick::SetEyes(float weight) {
    // Only a change reaches the body, so open eyes never redraw the picture.
    if (weight == eyes_) return;
    eyes_ = weight;
    if (SkinnedMeshRenderer* body = Body()) body->SetBlendShapeWeight(kEyesClosed, weight);
}

SkinnedMeshRenderer* LivingChick::Body() const {
    return chickBody ? chickBody->GetComponent<SkinnedMeshRenderer>() : nullptr;
}

#pragma once
// The player's chick on the home screen, in its current look: dressed from
// the shared state like the salons dress theirs (outfit, chosen hair, the
// make-up painted so far), it sways gently from its feet, blinks now and
// then, and hops with a happy peep when tapped.
//
// It moves only the object it sits on (the feet: sway and hop) and the
// body's eye-closing blend shape, so the flattened picture of the turned
// chick is drawn again only while the eyes move.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class AudioSource;
class SkinnedMeshRenderer;
}  // namespace platform

class LivingChick : public platform::Component {
public:
    CS_COMPONENT(LivingChick)

    // The chick model's parts (scene-set), as the photo shoot names them.
    platform::Ref<platform::GameObject> dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder,
        hairHolder, accessoriesHolder;
    platform::Ref<platform::GameObject> chickBody, chickEyebrows, chickEyes;
    // Played on a tap, when the sound switch is on.
    platform::Ref<platform::AudioSource> peepSound;
    // The soft shadow on the sill (optional): it shrinks while the chick is up.
    platform::Ref<platform::GameObject> shadow;

    // Tuning (scene-set).
    float swayDegrees = 2.5f;   // each side of upright
    float swaySeconds = 3.4f;   // one full sway, there and back
    float hopHeight = 0.35f;    // world units at the top of a hop
    float hopSeconds = 0.42f;
    float blinkSeconds = 0.16f;  // eyes closing and opening again
    // Pauses between blinks, used in turn (a short one makes a double blink).
    std::vector<float> blinkPauses{3.1f, 0.25f, 2.6f, 4.2f};

    void Reflect(platform::Fields& f) override;
    void Start() override;
    void Update() override;
    // A tap on the chick's collider.
    void OnMouseDown() override;

    // Dresses the chick from the shared state.
    void Dress();
    // A hop with a peep, and the eyes shut happily on the way up.
    void Hop();

    bool hopping() const { return hopTime_ >= 0; }
    int hops() const { return hops_; }
    // Eye-closing weight of blend shape 1 (0 open, 100 shut) for a blink
    // `t` seconds in, lasting `seconds`: down, then up again.
    static float BlinkWeight(float t, float seconds);
    // The sway's angle `t` seconds in.
    static float SwayAngle(float t, float degrees, float seconds);
    // The hop's height `t` seconds in: one arc, 0 at both ends.
    static float HopOffset(float t, float height, float seconds);

private:
    void Blink(float dt);
    void SetEyes(float weight);
    platform::SkinnedMeshRenderer* Body() const;

    void SetShadow(float lift);

    float time_ = 0;
    float baseY_ = 0;
    float hopTime_ = -1;
    int hops_ = 0;
    float blinkTime_ = -1;  // into the current blink, or -1 between blinks
    float untilBlink_ = 0;
    size_t pause_ = 0;
    float eyes_ = 0;
    float shadowScale_ = 1;
};

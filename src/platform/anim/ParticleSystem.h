#pragma once
// ParticleSystem: a burst of sparkles. Play() throws `count` sprite particles
// out of the object's position within `spreadAngle` around `direction`; each
// lives `lifetime` seconds, pops up to its size, shrinks towards `endSize`,
// spins, twinkles, slows with `drag`, falls with `gravity` and blends from
// `startColor` to `endColor` (an end alpha of 0 fades it out, late in its life,
// so a sparkle shines most of the time it flies).
//
// Particles live in the object's local space, so under a Canvas sizes and
// speeds are canvas pixels and in the world they are world units; either way
// the burst moves with its object. Without a sprite it draws a built-in soft
// four-pointed sparkle. It has its own random generator, so bursts never
// change the game's random draws.
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Drawable.h"

namespace platform {

class Sprite;
class Texture2D;

class ParticleSystem : public Drawable {
public:
    CS_COMPONENT(ParticleSystem)
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    std::shared_ptr<Sprite> sprite;
    int count = 24;
    float lifetime = 0.9f;
    float lifetimeRandom = 0.35f;  // fraction of lifetime taken off at random
    float speed = 420;             // units per second at birth
    float speedRandom = 0.6f;      // fraction of speed taken off at random
    float direction = 90;          // degrees, counter-clockwise from +x (90: up)
    float spreadAngle = 360;       // degrees around `direction`
    float startRadius = 0;         // particles start anywhere within this distance
    float startSize = 44;
    float startSizeRandom = 0.5f;  // fraction of size taken off at random
    float growTime = 0.12f;        // fraction of the life spent popping up to full size
    float endSize = 0.15f;         // size at death, as a fraction of the full size
    Color startColor{1, 0.86f, 0.32f, 1};
    Color endColor{1, 0.45f, 0.72f, 0};
    Vector2 gravity{0, -520};
    float drag = 2.2f;             // share of the speed lost per second
    float spin = 180;              // degrees per second, either way, at random
    float twinkle = 0.35f;         // 0: steady, 1: flickers fully
    bool playOnAwake = false;
    // Particles per second after the burst while playing (0: burst only).
    float emissionRate = 0;
    float duration = 0;            // seconds of emission after the burst

    void Reflect(Fields& f) override;

    // A new burst (particles already flying go on).
    void Play();
    // No new particles; with `clear` the flying ones vanish too.
    void Stop(bool clear = false);
    void Clear();
    // Emitting, or particles still alive.
    bool isPlaying() const;
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Emit(int n);
    // Moves every particle on by `dt` (the Animate hook; tests may call it).
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;

    // Drawable: screen space under a Canvas, world space elsewhere.
    bool IsScreenSpace() const override;
    void Draw(RenderContext& context) override;

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float life = 1;
        float size = 1;
        float rotation = 0;
        float spinSpeed = 0;
        float phase = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }
    // Size, colour and alpha of a particle now (as drawn).
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    // The built-in sparkle picture (white, soft edges; tinted when drawn).
    static std::shared_ptr<Texture2D> DefaultSparkle();

private:
    float Rand01();

    std::vector<Particle> particles_;
    std::minstd_rand rng_;
    bool emitting_ = false;
    float emitTime_ = 0;
    float emitCarry_ = 0;
};

}  // namespace platform

/*
 * Emits, ages and draws sprite particles for a component. Play and Emit append to particles_, one
 * shared Animate hook calls Simulate to move particles and drop the dead ones, and Draw turns the
 * rest into textured quads through SizeOf and ColorOf. The hook finds the systems through a
 * file-wide list of raw pointers, which both constructors add to and the destructor removes from.
 * The hook passes over inactive systems, and disabling one throws its particles away.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Time.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

// Built at the first call, so a system constructed during static initialisation still finds a live
// list.
std::vector<ParticleSystem*>& Registered() {
    static std::vector<ParticleSystem*> all;
    return all;
}

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    MainLoop::AddHook(FramePhase::Animate, "Particles", [] {
        // Work from a snapshot of references, not from the list itself: the list may then change
        // during the loop, and an entry whose object has gone reads as null and is skipped. Idle
        // systems, with nothing flying and no emission, are left out.
        std::vector<RefBase> snapshot;
        for (ParticleSystem* p : Registered())
            if (p->particleCount() > 0 || p->isEmitting()) snapshot.emplace_back(p);
        for (auto& r : snapshot) {
            auto* p = static_cast<ParticleSystem*>(r.GetObject());
            if (p && p->isActiveAndEnabled()) p->Simulate(Time::deltaTime);
        }
    });
}

}  // namespace

// The seed comes from the instance id, so the same id and the same calls give the same burst. The
// id is multiplied in unsigned arithmetic, which wraps.
ParticleSystem::ParticleSystem() : rng_(static_cast<unsigned>(GetInstanceID() * 2654435761u + 1)) {
    wantsUpdate = false;
    Install();
    Registered().push_back(this);
}

// A copy has the settings, not the flying particles.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Drawable(other),
      sprite(other.sprite),
      count(other.count),
      lifetime(other.lifetime),
      lifetimeRandom(other.lifetimeRandom),
      speed(other.speed),
      speedRandom(other.speedRandom),
      direction(other.direction),
      spreadAngle(other.spreadAngle),
      startRadius(other.startRadius),
      startSize(other.startSize),
      startSizeRandom(other.startSizeRandom),
      growTime(other.growTime),
      endSize(other.endSize),
      startColor(other.startColor),
      endColor(other.endColor),
      gravity(other.gravity),
      drag(other.drag),
      spin(other.spin),
      twinkle(other.twinkle),
      playOnAwake(other.playOnAwake),
      emissionRate(other.emissionRate),
      duration(other.duration),
      rng_(static_cast<unsigned>(GetInstanceID() * 2654435761u + 1)) {
    // An inherited member cannot be named in this class's initialiser list, so it is copied here.
    sortingOrder = other.sortingOrder;
    Registered().push_back(this);
}

// The list holds raw pointers, so the entry must go before the memory does.
ParticleSystem::~ParticleSystem() {
    auto& r = Registered();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// A new setting has to be added here and in the copy constructor. Running state such as particles_
// and emitCarry_ is deliberately in neither.
void ParticleSystem::Reflect(Fields& f) {
    f.Field("sprite", sprite);
    f.Field("count", count);
    f.Field("lifetime", lifetime);
    f.Field("lifetimeRandom", lifetimeRandom);
    f.Field("speed", speed);
    f.Field("speedRandom", speedRandom);
    f.Field("direction", direction);
    f.Field("spreadAngle", spreadAngle);
    f.Field("startRadius", startRadius);
    f.Field("startSize", startSize);
    f.Field("startSizeRandom", startSizeRandom);
    f.Field("growTime", growTime);
    f.Field("endSize", endSize);
    f.Field("startColor", startColor);
    f.Field("endColor", endColor);
    f.Field("gravity", gravity);
    f.Field("drag", drag);
    f.Field("spin", spin);
    f.Field("twinkle", twinkle);
    f.Field("playOnAwake", playOnAwake);
    f.Field("emissionRate", emissionRate);
    f.Field("duration", duration);
    f.Field("sortingOrder", sortingOrder);
}

float ParticleSystem::Rand01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }

// Adds n particles in local space without touching the emission state; zero or a negative n adds
// nothing. The order of the Rand01 calls is part of the result: adding or moving one changes the
// bursts a given seed produces.
void ParticleSystem::Emit(int n) {
    for (int i = 0; i < n; ++i) {
        Particle p;
        // The spread is centred on direction. With direction 90, spread 360 and a draw of 0.25,
        // the angle is 90 - 0.25 * 360 = 0 degrees, along +x.
        float angle = (direction + (Rand01() - 0.5f) * spreadAngle) * kDeg2Rad;
        Vector2 dir{std::cos(angle), std::sin(angle)};
        // The square root spreads the points evenly over the disc; a plain draw would crowd them
        // at the centre. A draw of 0.25 gives half the radius, which encloses a quarter of the
        // area.
        float r = startRadius * std::sqrt(Rand01());
        float ra = Rand01() * 2 * kPi;
        p.position = {std::cos(ra) * r, std::sin(ra) * r};
        p.velocity = dir * (speed * (1 - speedRandom * Rand01()));
        // The floor of 0.05 s keeps life above zero, because SizeOf and ColorOf divide by it.
        p.life = std::max(0.05f, lifetime * (1 - lifetimeRandom * Rand01()));
        p.size = startSize * (1 - startSizeRandom * Rand01());
        p.rotation = Rand01() * 90;
        p.spinSpeed = spin * (Rand01() * 2 - 1);
        p.phase = Rand01() * 2 * kPi;
        particles_.push_back(p);
    }
}

// Restarts the emission clock and carry, then throws the burst at once. Further emission needs
// both a positive rate and a positive duration.
void ParticleSystem::Play() {
    emitting_ = emissionRate > 0 && duration > 0;
    emitTime_ = 0;
    emitCarry_ = 0;
    Emit(std::max(0, count));
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::isEmitting() const { return emitting_; }
bool ParticleSystem::isPlaying() const { return emitting_ || !particles_.empty(); }

void ParticleSystem::Simulate(float dt) {
    // A zero delta, as in a paused frame, leaves everything as it is.
    if (dt <= 0) return;
    if (emitting_) {
        emitTime_ += dt;
        emitCarry_ += emissionRate * dt;
        // Whole particles are emitted and the fraction is carried over. At 40 per second and 1/60
        // s a frame, the carry goes 0.67, then 1.33: one particle leaves and 0.33 stays. Without
        // the carry, a rate below the frame rate would emit nothing.
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= n;
        Emit(n);
        if (emitTime_ >= duration) emitting_ = false;
    }
    // Clamped at zero, since a long frame would otherwise reverse the motion: drag 2.2 with dt 0.5
    // gives -0.1.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so the step uses the new speed. Particles emitted
        // just above take part in this step too.
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spinSpeed * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float t = Mathf::Clamp01(p.age / p.life);
    float k;
    if (growTime > 0 && t < growTime) {
        float u = t / growTime;
        k = u * (2 - u);  // pops up quickly, eases into full size
    } else {
        // The test avoids dividing by zero when growTime is 1.
        float u = growTime < 1 ? (t - growTime) / (1 - growTime) : 1.0f;
        k = 1 + (endSize - 1) * u * u;
    }
    return p.size * std::max(0.0f, k);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    float t = Mathf::Clamp01(p.age / p.life);
    Color c = Color::Lerp(startColor, endColor, t);
    // Alpha follows t squared instead of the linear blend, so it drops late: from 1 to 0, half-way
    // through life it is still 0.75.
    c.a = startColor.a + (endColor.a - startColor.a) * t * t;
    if (twinkle > 0) {
        // The flicker swings between 0 and 1, and the random phase keeps particles out of step. At
        // its peak a twinkle of 0.35 leaves 65% of the alpha.
        float flicker = 0.5f + 0.5f * std::sin(p.phase + p.age * 28.0f);
        c.a *= 1 - twinkle * flicker;
    }
    return c;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

bool ParticleSystem::IsScreenSpace() const { return GetComponentInParent<Canvas>() != nullptr; }

void ParticleSystem::Draw(RenderContext& context) {
    if (particles_.empty() || !transform()) return;
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    if (sprite && sprite->texture) {
        texture = sprite->texture.get();
        uv = sprite->uvRect();
    } else {
        // Built at the first draw that needs it and then shared by the systems without a usable
        // sprite.
        static std::shared_ptr<Texture2D> fallback = DefaultSparkle();
        texture = fallback.get();
    }
    Affine2 m = context.LocalToTarget(*transform());
    for (const Particle& p : particles_) {
        Color c = ColorOf(p);
        float half = SizeOf(p) * 0.5f;
        if (c.a <= 0.003f || half <= 0) continue;
        float a = p.rotation * kDeg2Rad;
        // Half-edges of the rotated square: at rotation 0 and size 44 they are (22, 0) and (0,
        // 22). The corners go round the quad in order; swapping two would fold it.
        Vector2 ux = Vector2{std::cos(a), std::sin(a)} * half;
        Vector2 uy = Vector2{-std::sin(a), std::cos(a)} * half;
        Vector2 corners[4] = {m.Apply(p.position - ux - uy), m.Apply(p.position - ux + uy), m.Apply(p.position + ux + uy),
                              m.Apply(p.position + ux - uy)};
        context.DrawTextureQuad(*texture, corners, uv, c);
    }
}

std::shared_ptr<Texture2D> ParticleSystem::DefaultSparkle() {
    // A four-pointed star: two thin tapering rays crossed, fainter diagonal
    // rays and a round glow in the middle; white so the tint colours it.
    const int n = 64;
    auto tex = std::make_shared<Texture2D>(n, n, TextureFormat::RGBA32);
    tex->name = "sparkle";
    std::vector<Color> px(n * n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Samples at pixel centres, mapped to -1..1: column 0 is at -0.984 and column 63 at
            // 0.984, so the picture is symmetric.
            float fx = (x + 0.5f) / n * 2 - 1, fy = (y + 0.5f) / n * 2 - 1;
            float ax = std::fabs(fx), ay = std::fabs(fy);
            float r = std::sqrt(fx * fx + fy * fy);
            float glow = std::exp(-r * r * 14.0f);
            auto ray = [](float along, float across) {
                float left = std::max(0.0f, 1 - along);
                // The ray narrows towards its tip, and the floor of 0.02 keeps the division below
                // defined there.
                float width = std::max(0.02f, 0.14f * left);
                float q = across / width;
                return std::sqrt(left) * std::exp(-q * q);
            };
            float rayH = ray(ax, ay), rayV = ray(ay, ax);
            // Distances from the two diagonals; 0.7071 is 1 over the square root of 2.
            float d1 = std::fabs(fx - fy) * 0.7071f, d2 = std::fabs(fx + fy) * 0.7071f;
            float diag = 0.45f * std::max(0.0f, 1 - r * 1.6f) * (std::exp(-d1 * 40.0f) + std::exp(-d2 * 40.0f));
            // The parts add up to more than 1 near the centre, hence the clamp.
            float alpha = Mathf::Clamp01(glow + rayH + rayV + diag);
            px[y * n + x] = {1, 1, 1, alpha};
        }
    }
    tex->SetPixels(px);
    tex->Apply();
    return tex;
}

}  // namespace platform

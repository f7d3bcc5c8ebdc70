/*
 * Checks a particle emitter from its starting burst to its end, along with its built-in texture.
 * The emitter tests take a system from Burst, change its fields and then call Play. After that
 * they let MainLoop run frames, call Simulate for one exact step, or ask SizeOf and ColorOf about
 * a particle of a chosen age.
 */
#include <cmath>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/render/Texture2D.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class ParticleSystemTest : public testsupport::WorldTest {
protected:
    // Only configures the system; the caller sets further fields and then calls Play. With
    // lifetime 1 and lifetimeRandom 0.5, lives range from 0.5 to 1 s.
    ParticleSystem* Burst() {
        auto* go = GameObject::Create("Sparkles");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->count = 30;
        ps->lifetime = 1.0f;
        ps->lifetimeRandom = 0.5f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenStops) {
    auto* ps = Burst();
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 30);
    MainLoop::RunFor(0.45f);
    EXPECT_EQ(ps->particleCount(), 30);  // none lives less than half the lifetime
    // 0.45 + 0.6 = 1.05 s, just past the longest life of 1 s.
    MainLoop::RunFor(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesSpreadWithinTheAngleAndFall) {
    auto* ps = Burst();
    ps->direction = 90;
    ps->spreadAngle = 60;
    ps->drag = 0;
    ps->gravity = {0, -1000};
    ps->Play();
    // The spread is centred on the direction: 90 - 60/2 = 60 and 90 + 60/2 = 120 degrees.
    for (auto& p : ps->particles()) {
        float angle = std::atan2(p.velocity.y, p.velocity.x) * 180 / 3.14159265f;
        EXPECT_GE(angle, 60 - 1e-3);
        EXPECT_LE(angle, 120 + 1e-3);
    }
    // Read before the step, so the difference is gravity alone: -1000 * 0.1 = -100, with drag at
    // zero.
    float vy = ps->particles()[0].velocity.y;
    ps->Simulate(0.1f);
    EXPECT_NEAR(ps->particles()[0].velocity.y, vy - 100, 1e-2);
}

TEST_F(ParticleSystemTest, SizePopsUpShrinksAndColourFadesOut) {
    auto* ps = Burst();
    ps->twinkle = 0;
    ps->lifetimeRandom = 0;
    ps->startSizeRandom = 0;
    ps->startSize = 40;
    ps->growTime = 0.1f;
    ps->endSize = 0.25f;
    ps->Play();
    // A copy, so its age can be set freely without touching the running system.
    ParticleSystem::Particle p = ps->particles()[0];
    p.age = 0;
    EXPECT_NEAR(ps->SizeOf(p), 0, 1e-4);
    p.age = 0.1f;
    EXPECT_NEAR(ps->SizeOf(p), 40, 1e-3);
    p.age = 0.999f;
    // Near the end of life the size approaches startSize * endSize = 40 * 0.25 = 10.
    EXPECT_NEAR(ps->SizeOf(p), 10, 0.1);
    EXPECT_LT(ps->ColorOf(p).a, 0.01f);
    p.age = 0.1f;
    EXPECT_GT(ps->ColorOf(p).a, 0.85f);
}

TEST_F(ParticleSystemTest, HidingClearsAndStopHaltsEmission) {
    auto* ps = Burst();
    ps->emissionRate = 100;
    ps->duration = 1;
    ps->Play();
    MainLoop::RunFor(0.1f);
    // 0.1 s at 100 per second adds about 10 to the burst of 30, and none can have died yet.
    EXPECT_GT(ps->particleCount(), 30);
    ps->Stop();
    int n = ps->particleCount();
    MainLoop::RunFor(0.1f);
    EXPECT_LE(ps->particleCount(), n);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, TheBuiltInSparkleIsAStarNotADot) {
    auto tex = ParticleSystem::DefaultSparkle();
    ASSERT_EQ(tex->width(), 64);
    // Bright centre, long rays along the axes, dark between them.
    EXPECT_GT(tex->GetPixel(32, 32).a, 0.95f);
    EXPECT_GT(tex->GetPixel(32, 8).a, 0.3f);
    EXPECT_GT(tex->GetPixel(56, 32).a, 0.3f);
    // (52, 52) is about 28 pixels from the centre, close to the 24 of the two ray samples, so a
    // round dot would not pass both checks.
    EXPECT_LT(tex->GetPixel(52, 52).a, 0.1f);
    EXPECT_LT(tex->GetPixel(2, 2).a, 0.02f);
}

}  // namespace

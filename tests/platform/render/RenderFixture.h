/*
 * Sets up the world and then a black headless backend before each test, and takes them down in the
 * opposite order. Pixel reads go through RenderBackend::Current(), so the helpers also serve tests
 * that create another kind of backend.
 */
#pragma once
// Headless renderer for a test: SDL's software renderer on the 576 x 1024
// screen, a fresh world, and helpers to read pixels back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/render/RenderBackend.h"
#include "platform/render/Texture2D.h"
#include "support/WorldFixture.h"

namespace rendertest {

using namespace platform;

inline std::shared_ptr<Texture2D> Solid(int w, int h, Color c, TextureFormat f = TextureFormat::RGBA32) {
    auto t = std::make_shared<Texture2D>(w, h, f);
    t->Fill(c);
    // Apply marks the fill as ready for upload; changes without it do not reach a copy that
    // already exists.
    t->Apply();
    return t;
}

// Screen (or active target) pixel at x, y (origin bottom left).
inline Color ScreenPixel(int x, int y) {
    Texture2D one(1, 1);
    RenderBackend::Current()->ReadPixels({static_cast<float>(x), static_cast<float>(y), 1, 1}, one, 0, 0);
    return one.GetPixel(0, 0);
}

// Allows three steps of 255 a channel for rounding in blends. Alpha is left out, so a test that
// cares about it must compare it separately.
inline bool Near(const Color& a, const Color& b, float tol = 3.0f / 255) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

inline ::testing::AssertionResult ColorNear(const Color& a, const Color& e) {
    if (Near(a, e)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << "), expected ("
                                         << e.r << ", " << e.g << ", " << e.b << ")";
}

class RenderTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        WorldTest::SetUp();
        backend = RenderBackend::CreateHeadless();
        ASSERT_NE(backend, nullptr);
        backend->Clear(Color::black());
    }
    void TearDown() override {
        RenderBackend::Shutdown();
        WorldTest::TearDown();
    }
    RenderBackend* backend = nullptr;
};

}  // namespace rendertest

// As a macro, a failure is reported at the calling test's line, along with both colours.
#define EXPECT_COLOR_NEAR(actual, expected) EXPECT_TRUE(::rendertest::ColorNear((actual), (expected)))

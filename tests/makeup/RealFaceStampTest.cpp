// Stamping on the real chick art: the anchors the art was drawn for, and a
// lipstick stamp that changes the beak and nothing else.
#include <gtest/gtest.h>

#include "makeup/MakeUpPictures.h"
#include "platform/data/AssetLoaders.h"
#include "platform/render/RenderTypes.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class RealFaceStampTest : public testsupport::WorldTest {
protected:
    // The render types are registered after the world is set up and before any test body loads
    // art.
    void SetUp() override {
        WorldTest::SetUp();
        RegisterRenderTypes();
    }
    static std::shared_ptr<Texture2D> Art(const char* path) {
        // A failed load is reported with its path and the pointer is returned all the same: a
        // fatal ASSERT works only in functions returning void.
        auto t = AssetLoaders::Load<Texture2D>(path);
        EXPECT_TRUE(t) << path;
        return t;
    }
};

TEST_F(RealFaceStampTest, PlacementAnchorsAreWhereTheStampsWereDrawnFor) {
    // The numbers are flat pixel indices, so resizing a mask, or clearing a pixel that comes
    // before the anchor, changes them and moves the stamps.
    EXPECT_EQ(MakeUpPictures::AnchorOf(*Art("art/chick/mask_facepaint.png")), 560428u);
    EXPECT_EQ(MakeUpPictures::AnchorOf(*Art("art/chick/mask_eyeshadow_place.png")), 713030u);
}

TEST_F(RealFaceStampTest, ALipstickStampChangesOnlyTheBeak) {
    auto face = Art("art/chick/face.png");
    auto lips = Art("art/chick/mask_lips.png");
    auto picture = MakeUpPictures::LipstickPicture(*Art("art/chick/lips_pattern.png"), {0.84f, 0.15f, 0.24f, 1});
    auto out = MakeUpPictures::combineTex(*face, *picture, *Art("art/chick/mask_facepaint.png"));
    int inside = 0, outside = 0;
    // One index serves all three pictures, so the face, the result and the lips mask must have the
    // same size. Alpha 0 in the lips mask marks the beak.
    for (int i = 0; i < face->width() * face->height(); ++i) {
        if (out->Raw32()[i] == face->Raw32()[i]) continue;
        (lips->Raw32()[i].a == 0 ? inside : outside)++;
    }
    EXPECT_GT(inside, 4000) << "the beak is about 92 x 62 texels";
    EXPECT_EQ(outside, 0);
    // The hand count above is the reference for CountChanged, which the eye-shadow test relies on.
    EXPECT_EQ(MakeUpPictures::CountChanged(*out, *face, *lips), inside);
}

TEST_F(RealFaceStampTest, AnEyeShadowStampStaysInItsRegion) {
    auto face = Art("art/chick/face.png");
    auto region = Art("art/chick/mask_eyeshadow.png");
    auto pattern = Art("art/chick/eyeshadow_pattern.png");
    Texture2D picture;
    MakeUpPictures::WriteEyeShadowPicture(*pattern, {1, 0.44f, 0.72f, 1}, picture);
    auto out = MakeUpPictures::combineTex(*face, picture, *Art("art/chick/mask_eyeshadow_place.png"));
    const int changed = MakeUpPictures::CountChanged(*out, *face, *region);
    EXPECT_GT(changed, 2000);
}

TEST_F(RealFaceStampTest, PicturesQuantiseExactlyAsTheEngineDoes) {
    auto pattern = Art("art/chick/lips_pattern.png");
    const Color c{0.843f, 0.149f, 0.239f, 1};
    // The whole picture must match the per-pixel route byte for byte: bytes to floats,
    // LipstickPixel, then back to bytes. A faster way of building it has to keep this equality.
    auto picture = MakeUpPictures::LipstickPicture(*pattern, c);
    for (int i = 0; i < pattern->width() * pattern->height(); ++i)
        ASSERT_EQ(picture->Raw32()[i], Color32::From(MakeUpPictures::LipstickPixel(pattern->Raw32()[i].ToColor(), c)))
            << "pixel " << i;
}

TEST_F(RealFaceStampTest, TheBlendMatchesTheFloatFormulaForEveryStampByteAndAlpha) {
    for (int base : {0, 77, 216, 255}) {
        Texture2D b(256, 256), stamp(256, 256), mask(256, 256);
        for (int i = 0; i < 256 * 256; ++i) {
            b.Raw32()[i] = {static_cast<uint8_t>(base), 0, 0, 255};
            // Column and row enumerate all 65536 pairs of stamp red and alpha. Pixel 33000, for
            // example, has red 232 and alpha 128; over base 77 the blend is about 154.8 before it
            // becomes a byte.
            stamp.Raw32()[i] = {static_cast<uint8_t>(i % 256), 0, 0, static_cast<uint8_t>(i / 256)};
            // A mask that is transparent throughout puts the anchor at index 0, so the stamp
            // covers the base exactly and index i means the same pixel in each texture.
            mask.Raw32()[i] = {0, 0, 0, 0};
        }
        auto out = MakeUpPictures::combineTex(b, stamp, mask);
        for (int i = 0; i < 256 * 256; ++i) {
            const Color s = stamp.Raw32()[i].ToColor(), d = b.Raw32()[i].ToColor();
            const Color32 expected = Color32::From({s.r * s.a + d.r * (1 - s.a), 0, 0, 1});
            ASSERT_EQ(out->Raw32()[i].r, expected.r) << "base " << base << " pixel " << i;
        }
    }
}

}  // namespace

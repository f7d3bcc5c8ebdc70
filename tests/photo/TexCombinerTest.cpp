// The compositing utility: the small picture goes where the mask's first
// fully transparent pixel is (rows from the bottom), blended by its own
// alpha into an opaque result that is written as a PNG under the data path;
// a mask without such a pixel, or a picture that does not fit there, changes
// and writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "photo/TexCombiner.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Texture2D.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

std::shared_ptr<Texture2D> Filled(int w, int h, Color c) {
    auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32);
    t->Fill(c);
    t->Apply();
    return t;
}

class TexCombinerTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A folder of its own: tests run in parallel, and so may other checkouts' runs.
        dir = folder.path();
        keptPath = Application::persistentDataPath();
        Application::SetPersistentDataPath(dir.string());
        // A 6 x 4 mask, opaque but for pixel (2, 1): index 1 * 6 + 2 = 8.
        mask = Filled(6, 4, {0, 0, 0, 1});
        mask->SetPixel(2, 1, {0, 0, 0, 0});
        mask->SetPixel(4, 3, {0, 0, 0, 0});
        mask->Apply();
        large = Filled(6, 4, {0, 0, 1, 1});
        small = Filled(2, 2, {1, 0, 0, 0.25f});
    }
    void TearDown() override {
        Application::SetPersistentDataPath(keptPath);
        WorldTest::TearDown();
    }
    TexCombiner* Make() {
        auto* c = GameObject::Create("Combiner")->AddComponent<TexCombiner>();
        c->mask = mask;
        c->textureThatsFitsIn = small;
        c->textureToFitIn = large;
        return c;
    }
    std::filesystem::path Output() const { return dir / "testKombinovana.png"; }

    TempFolder folder;
    std::filesystem::path dir;
    std::string keptPath;
    std::shared_ptr<Texture2D> mask, large, small;
};

TEST_F(TexCombinerTest, FirstFullyTransparentPixelCountsFromTheBottomRow) {
    EXPECT_EQ(TexCombiner::FirstTransparent(*mask), 8);
    EXPECT_EQ(TexCombiner::FirstTransparent(*Filled(3, 3, {1, 1, 1, 0.004f})), -1);
}

TEST_F(TexCombinerTest, BlendsByTheSmallPicturesAlphaAndWritesThePng) {
    Make();
    Frames(1);
    // Pixels (2..3, 1..2): a quarter red over blue, opaque.
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {2, 2}, {3, 2}}) {
        Color c = large->GetPixel(x, y);
        EXPECT_NEAR(c.r, 0.25f, 1.0f / 255) << x << "," << y;
        EXPECT_NEAR(c.b, 0.75f, 1.0f / 255);
        EXPECT_EQ(c.a, 1.0f);
    }
    EXPECT_EQ(large->GetPixel(1, 1), (Color{0, 0, 1, 1}));
    EXPECT_EQ(large->GetPixel(2, 3), (Color{0, 0, 1, 1}));
    ASSERT_TRUE(std::filesystem::exists(Output()));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ImageCodec::ReadFile(Output().string(), bytes));
    Texture2D read;
    ASSERT_TRUE(read.LoadImage(bytes));
    EXPECT_EQ(read.width(), 6);
    EXPECT_EQ(read.GetPixels32(), large->GetPixels32());
}

TEST_F(TexCombinerTest, NothingChangesOrIsWrittenWhenThePictureDoesNotFit) {
    const auto before = large->GetPixels32();
    mask->SetPixel(2, 1, {0, 0, 0, 1});
    mask->Apply();  // the first transparent pixel is now (4, 3): no room for 2 x 2
    Make();
    Frames(1);
    EXPECT_EQ(large->GetPixels32(), before);
    EXPECT_FALSE(std::filesystem::exists(Output()));
}

TEST_F(TexCombinerTest, NothingIsWrittenWithoutATransparentMaskPixel) {
    mask = Filled(6, 4, {0, 0, 0, 1});
    Make();
    Frames(1);
    EXPECT_FALSE(std::filesystem::exists(Output()));
}

}  // namespace

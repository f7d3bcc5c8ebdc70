// The face-painting set-up: nothing before the first frame, then the round
// blue brush on a copy of the surface, then after 0.1 s the mask, the
// 256 x 256 area lock and the mask layer; SetTex hands the painted texture to
// another material.
#include <gtest/gtest.h>

#include <memory>

#include "photo/Paint3d.h"
#include "platform/core/GameObject.h"
#include "platform/paint/TexturePainter.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class Paint3dTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameObject* face = GameObject::Create("Face");
        auto* renderer = face->AddComponent<MeshRenderer>();
        renderer->SetMaterial(std::make_shared<Material>());
        painter = face->AddComponent<TexturePainter>();
        surface = std::make_shared<Texture2D>(64, 64);
        mask = std::make_shared<Texture2D>(64, 64);
        paint = GameObject::Create("Paint3d")->AddComponent<Paint3d>();
        paint->paintEngine = painter;
        paint->paintSurface = surface;
        paint->maskTex = mask;
        paint->mat = std::make_shared<Material>();
    }
    TexturePainter* painter = nullptr;
    Paint3d* paint = nullptr;
    std::shared_ptr<Texture2D> surface, mask;
};

TEST_F(Paint3dTest, PreparesTheBrushThenTheMaskAndLock) {
    Frames(1);  // Start runs: the set-up waits a frame first
    EXPECT_FALSE(painter->paintingEnabled);
    Frames(1);
    ASSERT_TRUE(painter->paintingEnabled);
    ASSERT_NE(painter->drawingTexture(), nullptr);
    EXPECT_NE(painter->drawingTexture(), surface);  // a copy is painted, never the asset
    EXPECT_EQ(painter->brush.width, 32);
    EXPECT_EQ(painter->brush.height, 32);
    EXPECT_EQ(painter->brush.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(painter->brush.pattern, nullptr);
    EXPECT_FALSE(painter->brush.additiveColors);
    EXPECT_FALSE(painter->brush.canDrawOnBlack);
    EXPECT_TRUE(painter->brush.confinedToMask);
    EXPECT_TRUE(painter->brush.useBrushAlpha);
    EXPECT_EQ(painter->drawingMask, nullptr);
    EXPECT_FALSE(painter->useLockArea);
    Seconds(0.12f);
    EXPECT_EQ(painter->drawingMask, mask);
    EXPECT_TRUE(painter->useLockArea);
    EXPECT_TRUE(painter->useMaskLayerOnly);
    EXPECT_EQ(painter->areaLock().width(), 256);
    EXPECT_EQ(painter->areaLock().height(), 256);
}

TEST_F(Paint3dTest, SetTexPutsThePaintedTextureOnTheMaterial) {
    Frames(2);
    paint->SetTex();
    EXPECT_EQ(paint->mat->mainTexture(), painter->drawingTexture());
}

}  // namespace

// The painter with the engine's own answers: a quad mesh with a mesh
// collider, a skinned mesh renderer whose material asset shows the skin, and
// the main camera for the pointer.
#include <gtest/gtest.h>

#include "PaintFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"

using namespace platform;
using painttest::At;
using painttest::CountChanged;
using painttest::Solid;

namespace {

const Color32 kSkin{230, 190, 160, 255};
const Color32 kRed{255, 0, 0, 255};

class PainterOnMeshTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        PaintScene::ResetToDefaults();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        WorldTest::TearDown();
    }

    // A 4 x 4 world-unit quad at the origin showing a 16 x 16 skin.
    TexturePainter* Face(int layer = 0) {
        skin = Solid(16, 16, kSkin);
        materialAsset = std::make_shared<Material>(skin);
        face = GameObject::Create("Face");
        face->layer = layer;
        auto* smr = face->AddComponent<SkinnedMeshRenderer>();
        smr->sharedMesh = Mesh::Quad(4, 4);
        smr->SetSharedMaterial(materialAsset);
        face->AddComponent<MeshCollider>()->sharedMesh = smr->sharedMesh;
        auto* p = face->AddComponent<TexturePainter>();
        p->brush.width = p->brush.height = 3;
        p->brush.color = Color(1, 0, 0, 1);
        p->paintingEnabled = true;
        tip = GameObject::Create("raySource");
        p->raySource = tip;
        p->useRaySource = true;
        return p;
    }
    // World point over texture position (tx, ty) of the face, in front of it.
    static Vector3 Over(float tx, float ty) { return {-2 + tx / 4, -2 + ty / 4, -1}; }

    std::shared_ptr<Texture2D> skin;
    std::shared_ptr<Material> materialAsset;
    GameObject* face = nullptr;
    GameObject* tip = nullptr;
};

TEST_F(PainterOnMeshTest, PaintsWhereTheTipsRayMeetsTheMeshAndShowsItOnTheRenderersOwnMaterial) {
    auto* p = Face();
    const auto clean = skin->GetPixels32();
    tip->transform()->localPosition = Over(8.5f, 8.5f);
    MainLoop::Tick(1.0f / 60);
    ASSERT_TRUE(p->drawingTexture());
    EXPECT_EQ(At(*p->drawingTexture(), 8, 8), kRed);
    EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), 9);

    auto* smr = face->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(smr->sharedMaterial()->mainTexture(), p->drawingTexture());
    EXPECT_NE(smr->sharedMaterial(), materialAsset) << "the renderer's own copy of the material";
    EXPECT_EQ(materialAsset->mainTexture(), skin);
    EXPECT_EQ(skin->GetPixels32(), clean);

    tip->transform()->localPosition = {5, 0, -1};  // beside the face
    MainLoop::Tick(1.0f / 60);
    EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), 9);
    EXPECT_FALSE(p->strokeInProgress());
}

TEST_F(PainterOnMeshTest, ATipOnTheCanvasPaintsWhatItIsDrawnOver) {
    // UI objects lie at the canvas plane, z = camera + 100, behind the face.
    auto* p = Face();
    tip->transform()->localPosition = {Over(8.5f, 8.5f).x, Over(8.5f, 8.5f).y, 90};
    MainLoop::Tick(1.0f / 60);
    EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), 9);

    p->rayFromCameraPlane = false;  // from the tip itself: the face is behind the ray
    tip->transform()->localPosition = {Over(3.5f, 3.5f).x, Over(3.5f, 3.5f).y, 90};
    MainLoop::Tick(1.0f / 60);
    EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), 9);
}

TEST_F(PainterOnMeshTest, CollidersOfOtherLayersBlockUnlessRestrictedToTheMaskLayer) {
    auto* p = Face(8);
    auto* hair = GameObject::Create("Hair");
    hair->layer = 2;
    hair->transform()->localPosition = {0, 0, -0.5f};
    hair->AddComponent<MeshCollider>()->sharedMesh = Mesh::Quad(4, 4);
    tip->transform()->localPosition = Over(8.5f, 8.5f);
    MainLoop::Tick(1.0f / 60);
    EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), 0);
    p->RestrictToMaskLayer();
    MainLoop::Tick(1.0f / 60);
    EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), 9);
}

TEST_F(PainterOnMeshTest, PointerPaintsThroughTheMainCamera) {
    auto* p = Face();
    p->useRaySource = false;
    auto* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform()->localPosition = {1, 0, -10};  // moved: the world point follows it
    camObject->AddComponent<Camera>();
    // 102.4 pixels per world unit. Texel (8, 8)'s centre is world (0.125, 0.125):
    // with the camera one unit to the right, 0.875 units left of the screen's centre.
    const Vector2 screen{288 + (0.125f - 1) * 102.4f, 512 + 0.125f * 102.4f};
    Input::PointerDown(screen);
    MainLoop::Tick(1.0f / 60);
    EXPECT_EQ(At(*p->drawingTexture(), 8, 8), kRed);
    EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), 9);
}

}  // namespace

/*
 * Shoots rays along +z at quads and checks what is hit, where on the texture and how far away.
 * Collider builds an object with a mesh and a position; the tests then turn it, scale it, hide it
 * or take its mesh away before asking one collider through Raycast, or the whole scene through
 * RaycastAll. The last test feeds a collider from a skinned renderer, whose shape must be baked
 * into a separate mesh before a ray can meet it.
 */
#include "platform/render/MeshCollider.h"

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/render/SkinnedMeshRenderer.h"

using namespace platform;
using namespace rendertest;

namespace {
MeshCollider* Collider(const std::string& name, std::shared_ptr<Mesh> mesh, Vector3 pos) {
    GameObject* go = GameObject::Create(name);
    go->transform()->localPosition = pos;
    auto* c = go->AddComponent<MeshCollider>();
    c->sharedMesh = std::move(mesh);
    return c;
}
}  // namespace

using MeshColliderTest = testsupport::WorldTest;

TEST_F(MeshColliderTest, ARayAlongZReturnsTheTextureCoordinateOrNothing) {
    // A 2 x 2 quad centred on (1, 0, 0): uv (0, 0) at (0, -1), (1, 1) at (2, 1).
    MeshCollider* c = Collider("Face", Mesh::Quad(2, 2), {1, 0, 0});
    struct Case {
        Vector3 origin;
        bool hit;
        Vector2 uv;
    } cases[] = {{{1.5f, 0.5f, -5}, true, {0.75f, 0.75f}},
                 {{0.2f, -0.6f, -1}, true, {0.1f, 0.2f}},
                 {{1, 0, -3}, true, {0.5f, 0.5f}},      // on the shared diagonal
                 {{2.5f, 0, -5}, false, {}},            // beside the quad
                 {{1, 0, 1}, false, {}}};               // behind it: the ray points away
    for (auto& k : cases) {
        auto h = c->Raycast(k.origin);
        // A wrong hit or miss ends the test here, so past the next line h holds a hit that was
        // expected.
        ASSERT_EQ(h.has_value(), k.hit) << k.origin.x << "," << k.origin.y;
        if (!h) continue;
        EXPECT_NEAR(h->textureCoord.x, k.uv.x, 1e-5f);
        EXPECT_NEAR(h->textureCoord.y, k.uv.y, 1e-5f);
        // The quad lies in the plane z = 0 and the ray runs along z, so the distance is the
        // origin's z negated: 5 for an origin at z = -5.
        EXPECT_NEAR(h->distance, -k.origin.z, 1e-5f);
        EXPECT_NEAR(h->point.z, 0, 1e-5f);
        EXPECT_EQ(h->collider.get(), c);
    }
}

TEST_F(MeshColliderTest, TheTransformIsApplied) {
    MeshCollider* c = Collider("Face", Mesh::Quad(1, 1), {0, 0, 3});
    c->transform()->localScale = {4, 2, 1};
    c->transform()->localRotation = Quaternion::Euler(0, 0, 90);  // u now runs up
    // Scaled to 4 wide and then turned, the quad spans y -2 to 2, so y 1.5 gives u = (1.5 + 2) / 4
    // = 0.875. x 0 is the middle of the other side, hence v 0.5.
    auto h = c->Raycast({0, 1.5f, 0});
    ASSERT_TRUE(h.has_value());
    EXPECT_NEAR(h->textureCoord.x, 0.875f, 1e-4f);
    EXPECT_NEAR(h->textureCoord.y, 0.5f, 1e-4f);
    EXPECT_NEAR(h->distance, 3, 1e-4f);
    EXPECT_FALSE(c->Raycast({1.5f, 0, 0}).has_value());  // x spans only -1..1 now
}

TEST_F(MeshColliderTest, HiddenOrMeshlessCollidersAreNotHitAndTheNearestWins) {
    MeshCollider* far = Collider("Far", Mesh::Quad(2, 2), {0, 0, 5});
    // Created second but nearer, at distance 2 against 6, so the order of creation can't pass for
    // the right answer.
    MeshCollider* nearer = Collider("Near", Mesh::Quad(2, 2), {0, 0, 1});
    auto h = MeshCollider::RaycastAll({0, 0, -1});
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->collider.get(), nearer);
    nearer->gameObject()->SetActive(false);
    h = MeshCollider::RaycastAll({0, 0, -1});
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->collider.get(), far);
    // The object stays active; lacking a mesh is enough to take it out of the search.
    far->sharedMesh = nullptr;
    EXPECT_FALSE(MeshCollider::RaycastAll({0, 0, -1}).has_value());
}

TEST_F(MeshColliderTest, ABakedBlendShapeMovesWhereTheRayHits) {
    // Closing the "eyelid" pulls the top edge down to y = -0.5 at weight 100.
    auto face = Mesh::Quad(2, 2);
    ASSERT_TRUE(face->AddBlendShape("open", std::vector<Vector3>(4)));
    ASSERT_TRUE(face->AddBlendShape("close", {{0, 0, 0}, {0, -1.5f, 0}, {0, -1.5f, 0}, {0, 0, 0}}));
    GameObject* body = GameObject::Create("Body");
    auto* smr = body->AddComponent<SkinnedMeshRenderer>();
    smr->sharedMesh = face;
    auto* collider = body->AddComponent<MeshCollider>();
    auto baked = std::make_shared<Mesh>();

    // The collider sees a new shape only through this bake. It lets go of the mesh while BakeMesh
    // rewrites it, then gets the same object back, so one Mesh serves both poses.
    auto update = [&] {
        collider->sharedMesh = nullptr;
        smr->BakeMesh(*baked);
        collider->sharedMesh = baked;
    };
    update();
    auto open = collider->Raycast({0, 0.5f, -1});
    ASSERT_TRUE(open.has_value());
    EXPECT_NEAR(open->textureCoord.y, 0.75f, 1e-5f);

    smr->SetBlendShapeWeight(1, 100);
    update();
    EXPECT_FALSE(collider->Raycast({0, 0.5f, -1}).has_value());  // the lid moved below the tip
    // Closed, the quad spans y -1 to -0.5, so this ray still meets it while one at 0.5 passes
    // above.
    auto closed = collider->Raycast({0, -0.75f, -1});
    ASSERT_TRUE(closed.has_value());
    // Texture coordinates stretch with the shape: y -0.75 is half way up the closed quad.
    EXPECT_NEAR(closed->textureCoord.y, 0.5f, 1e-5f);
}

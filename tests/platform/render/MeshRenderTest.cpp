/*
 * Draws small meshes through the renderers and reads screen pixels back at world positions, while
 * the backend's stats tell which route the drawing took. Several tests put a red and blue texture
 * on a grid spanning -1 to 1. Denting that grid matters, because an intact rectangle is blitted,
 * whereas a dented one needs triangles and gets a cached picture. The caching tests draw three
 * frames first, then move, hide or repaint the object and look at the next frames. The remaining
 * tests cover sub-meshes, blend shapes, material copies and reading meshes from JSON, the last
 * without drawing anything.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/render/SkinnedMeshRenderer.h"

using namespace platform;
using namespace rendertest;

namespace {

// Left half red, right half blue.
std::shared_ptr<Texture2D> Halves() {
    // Columns 0 to 7 are red and 8 to 15 blue. Across the two-unit grid a texel is 0.125 units
    // wide, so the colours meet at world x = 0.
    auto t = std::make_shared<Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) t->SetPixel(x, y, x < 8 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
    t->Apply();
    return t;
}

// A 2 x 2 world-unit grid of n x n cells, UVs across it, optionally with one
// corner pulled in (no longer a rectangle).
std::shared_ptr<Mesh> Grid(int n, bool dent) {
    auto m = std::make_shared<Mesh>();
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            // Vertices go row by row from the lower left, n + 1 to a row. With n = 4 they stand
            // 0.5 units apart, from -1 to 1.
            m->vertices.push_back({-1 + 2.0f * i / n, -1 + 2.0f * j / n, 0});
            m->uv.push_back({static_cast<float>(i) / n, static_cast<float>(j) / n});
        }
    // The last vertex is the top-right corner. With n = 4 its new place is exactly that of the
    // vertex diagonally inside it, so both triangles of the corner cell shrink to no area and
    // nothing is drawn there.
    if (dent) m->vertices.back() = {0.5f, 0.5f, 0};
    std::vector<int> tris;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Index of the cell's lower-left vertex; a + n + 1 is the one above it. For n = 4 the
            // first cell gives triangles 0, 5, 6 and 0, 6, 1.
            int a = j * (n + 1) + i;
            tris.insert(tris.end(), {a, a + n + 1, a + n + 2, a, a + n + 2, a + 1});
        }
    m->SetTriangles(tris);
    // Comes after the dent, so that the bounds are taken from the final vertices.
    m->RecalculateBounds();
    return m;
}

// The object stays at the origin, so mesh coordinates are world coordinates until a test moves it.
// The material is built on the caller's texture, which lets a test paint that texture later and
// see it on the mesh.
GameObject* MeshObject(std::shared_ptr<Mesh> mesh, std::shared_ptr<Texture2D> tex) {
    GameObject* go = GameObject::Create("Mesh");
    go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(tex));
    return go;
}

}  // namespace

using MeshRenderTest = RenderTest;

TEST_F(MeshRenderTest, TexturedMeshFollowsItsUVs) {
    for (bool dent : {false, true}) {
        World::Reset();
        // The geometry count at the end of the loop must belong to this pass's single frame.
        backend->stats.Reset();
        MeshObject(Grid(4, dent), Halves());
        RenderSystem::RenderFrame();
        // World x = -0.5 is a quarter of the way across the grid, texel 4 of 16, and so red.
        EXPECT_COLOR_NEAR(WorldPixel({-0.5f, -0.5f, 0}), Color(1, 0, 0)) << dent;
        EXPECT_COLOR_NEAR(WorldPixel({0.5f, -0.5f, 0}), Color(0, 0, 1)) << dent;
        EXPECT_COLOR_NEAR(WorldPixel({-1.2f, 0, 0}), Color(0, 0, 0)) << dent;
        // The pulled-in corner leaves the top-right corner empty.
        EXPECT_COLOR_NEAR(WorldPixel({0.9f, 0.9f, 0}), dent ? Color(0, 0, 0) : Color(0, 0, 1)) << dent;
        // A rectangle of a mesh is blitted; anything else takes triangles.
        EXPECT_EQ(backend->stats.geometry, dent ? 1 : 0) << dent;
    }
}

TEST_F(MeshRenderTest, NeighbouringCellsMeetWithoutSeams) {
    // SDL blits a textured triangle pair that forms a rectangle, truncating its
    // edges: cells with fractional edges would leave a column unpainted.
    auto white = Solid(4, 4, {1, 1, 1, 1});
    auto V = [](float x, float y, float u, float v) { return RenderVertex{{x, y}, Color::white(), {u, v}}; };
    // Two rectangles side by side, sharing the fractional edge x = 196.2 through vertices 1 and 2.
    RenderVertex v[] = {V(126.9f, 463.4f, 0, 1), V(196.2f, 463.4f, 0.5f, 1), V(196.2f, 373.4f, 0.5f, 0),
                        V(126.9f, 373.4f, 0, 0),  V(207.7f, 463.4f, 1, 1),    V(207.7f, 373.4f, 1, 0)};
    const int idx[] = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2};
    backend->DrawGeometry(white.get(), v, 6, idx, 12);
    // The strip covers x = 129 to 204 at y = 400. It lies inside the outer edges at 126.9 and
    // 207.7 and crosses the shared one, so every pixel in it must be painted.
    Texture2D row(76, 1);
    backend->ReadPixels({129, 400, 76, 1}, row, 0, 0);
    int gaps = 0;
    for (const Color& c : row.GetPixels()) gaps += c.r < 0.9f;
    EXPECT_EQ(gaps, 0);
}

TEST_F(MeshRenderTest, AnUnchangedMeshIsDrawnFromItsCachedPictureAndRedrawnWhenItChanges) {
    // The dent is needed: an intact grid would be blitted as a rectangle.
    GameObject* go = MeshObject(Grid(4, true), Halves());
    for (int i = 0; i < 3; ++i) RenderSystem::RenderFrame();
    EXPECT_GE(backend->stats.cachedMeshes, 1);
    EXPECT_COLOR_NEAR(WorldPixel({-0.5f, -0.5f, 0}), Color(1, 0, 0));
    EXPECT_COLOR_NEAR(WorldPixel({0.5f, -0.5f, 0}), Color(0, 0, 1));
    EXPECT_COLOR_NEAR(WorldPixel({0.9f, 0.9f, 0}), Color(0, 0, 0));
    // The left edge moves from -1 to -0.5. The pixel at -0.7 was covered and must now be empty,
    // while -0.3 shows what was at -0.8, still red.
    go->transform()->localPosition = {0.5f, 0, 0};
    RenderSystem::RenderFrame();
    EXPECT_COLOR_NEAR(WorldPixel({-0.7f, -0.5f, 0}), Color(0, 0, 0));
    EXPECT_COLOR_NEAR(WorldPixel({-0.3f, -0.5f, 0}), Color(1, 0, 0));
}

// A headless play draws only now and then; a mesh's cached picture must
// still go once the game has stepped two seconds without drawing it.
TEST_F(MeshRenderTest, ACachedPictureGoesAfterTwoSecondsOfFramesDrawnOrNot) {
    backend->settings.dropIdleUploadsAfterFrames = 0;  // the texture's own upload stays: only the picture counts
    GameObject* go = MeshObject(Grid(4, true), Halves());
    const int before = backend->stats.liveTextures;
    for (int i = 0; i < 3; ++i) RenderSystem::RenderFrame();
    ASSERT_GE(backend->stats.cachedMeshes, 1);
    const int withPicture = backend->stats.liveTextures;
    ASSERT_GT(withPicture, before) << "the picture is a render target of its own";
    // Hidden, the mesh is no longer drawn, so nothing renews the use of its picture.
    go->SetActive(false);
    // A hundred skipped frames and one drawn are still short of the limit; the second hundred goes
    // past it. The count is read after a drawn frame both times.
    for (int i = 0; i < 100; ++i) backend->SkipFrame();
    RenderSystem::RenderFrame();
    EXPECT_EQ(backend->stats.liveTextures, withPicture) << "not yet";
    for (int i = 0; i < 100; ++i) backend->SkipFrame();
    RenderSystem::RenderFrame();
    // Exactly one fewer: the picture goes while the texture's upload stays.
    EXPECT_EQ(backend->stats.liveTextures, withPicture - 1);
}

TEST_F(MeshRenderTest, PaintingTheTextureOfACachedMeshRedrawsOnlyThePaintedPart) {
    auto tex = Halves();
    MeshObject(Grid(4, true), tex);
    for (int i = 0; i < 3; ++i) RenderSystem::RenderFrame();
    ASSERT_GE(backend->stats.cachedMeshes, 1);
    // A 4 x 4 dab in the lower-left quarter of the red half: world -0.75 to -0.25.
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) tex->SetPixel(x, y, {0, 1, 0, 1});
    tex->Apply();
    RenderSystem::RenderFrame();
    EXPECT_EQ(backend->stats.partialMeshUpdates, 1);
    EXPECT_COLOR_NEAR(WorldPixel({-0.5f, -0.5f, 0}), Color(0, 1, 0));
    // Texel 7, the last red column, lies outside the dab and must keep its colour after the
    // partial redraw.
    EXPECT_COLOR_NEAR(WorldPixel({-0.1f, -0.5f, 0}), Color(1, 0, 0));
    EXPECT_COLOR_NEAR(WorldPixel({0.3f, 0.3f, 0}), Color(0, 0, 1));
    EXPECT_COLOR_NEAR(WorldPixel({0.9f, 0.9f, 0}), Color(0, 0, 0));
    // Two changes between frames are both taken.
    auto dab = [&](int x0, int y0, Color c) {
        for (int y = y0; y < y0 + 3; ++y)
            for (int x = x0; x < x0 + 3; ++x) tex->SetPixel(x, y, c);
        tex->Apply();
    };
    // Texels 3 to 5 by 11 to 13, which is world x -0.625 to -0.25 and y 0.375 to 0.75; the white
    // pixel checked below lies inside.
    dab(3, 11, {1, 1, 1, 1});
    // This upload falls between the two dabs. A picture that took only what changed since the
    // texture's last upload would miss the white one.
    backend->Prepare(*tex);  // uploaded without being drawn
    dab(11, 2, {1, 1, 0, 1});
    RenderSystem::RenderFrame();
    EXPECT_COLOR_NEAR(WorldPixel({-0.45f, 0.6f, 0}), Color(1, 1, 1));
    EXPECT_COLOR_NEAR(WorldPixel({0.6f, -0.6f, 0}), Color(1, 1, 0));
}

TEST_F(MeshRenderTest, SubMeshesUseTheirOwnMaterials) {
    auto m = std::make_shared<Mesh>();
    // Vertices 2 and 3 lie on x = 0 and are used by both sub-meshes, the left square being 0 and
    // the right one 1. The materials are matched to them by position in the list.
    m->vertices = {{-1, -1, 0}, {-1, 1, 0}, {0, 1, 0}, {0, -1, 0}, {1, 1, 0}, {1, -1, 0}};
    m->uv.assign(6, {0.5f, 0.5f});
    m->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    m->SetTriangles({3, 2, 4, 3, 4, 5}, 1);
    GameObject* go = GameObject::Create("M");
    go->AddComponent<MeshFilter>()->sharedMesh = m;
    go->AddComponent<MeshRenderer>()->SetSharedMaterials(
        {std::make_shared<Material>(Solid(2, 2, {1, 0, 0})), std::make_shared<Material>(Solid(2, 2, {0, 1, 0}))});
    RenderSystem::RenderFrame();
    EXPECT_COLOR_NEAR(WorldPixel({-0.5f, 0, 0}), Color(1, 0, 0));
    EXPECT_COLOR_NEAR(WorldPixel({0.5f, 0, 0}), Color(0, 1, 0));
}

TEST_F(MeshRenderTest, BlendShapeWeightsMoveTheDrawnShapeAndBakeMeshCopiesIt) {
    auto m = Mesh::Quad(2, 2);
    // Shape 0 unused; shape 1 lowers the top edge by 1.5 units at weight 100.
    ASSERT_TRUE(m->AddBlendShape("unused", std::vector<Vector3>(4)));
    // One delta per vertex, in vertex order: 1 and 2 are the top corners.
    ASSERT_TRUE(m->AddBlendShape("close", {{0, 0, 0}, {0, -1.5f, 0}, {0, -1.5f, 0}, {0, 0, 0}}));
    // Three deltas for four vertices are refused.
    EXPECT_FALSE(m->AddBlendShape("bad", std::vector<Vector3>(3)));
    GameObject* go = GameObject::Create("Body");
    auto* smr = go->AddComponent<SkinnedMeshRenderer>();
    smr->sharedMesh = m;
    smr->SetSharedMaterial(std::make_shared<Material>(Solid(4, 4, {1, 1, 1})));
    // At full weight the top edge drops from 1 to -0.5, so -0.8 is still covered and 0.5 is not.
    smr->SetBlendShapeWeight(1, 100);
    EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(1), 100);
    // An index with no shape reads as zero.
    EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(7), 0);
    RenderSystem::RenderFrame();
    EXPECT_COLOR_NEAR(WorldPixel({0, -0.8f, 0}), Color(1, 1, 1));
    EXPECT_COLOR_NEAR(WorldPixel({0, 0.5f, 0}), Color(0, 0, 0));

    // Half the weight gives half the delta: the top lands at 1 - 0.75 = 0.25, which the baked
    // bounds must show too.
    smr->SetBlendShapeWeight(1, 50);
    Mesh baked;
    smr->BakeMesh(baked);
    ASSERT_EQ(baked.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(baked.vertices[1].y, 1 - 0.75f);
    EXPECT_FLOAT_EQ(baked.vertices[0].y, -1);
    EXPECT_EQ(baked.uv, m->uv);
    EXPECT_EQ(baked.triangles(), m->triangles());
    EXPECT_FLOAT_EQ(baked.bounds.max().y, 0.25f);
    EXPECT_EQ(m->vertices[1].y, 1);  // the shared mesh is untouched
}

TEST_F(MeshRenderTest, MaterialGetterMakesTheRendererItsOwnCopyOnce) {
    auto asset = std::make_shared<Material>(Solid(2, 2, {1, 1, 1}));
    GameObject* a = GameObject::Create("A");
    auto* ra = a->AddComponent<MeshRenderer>();
    // Both slots hold the same material, so copying one can be told from copying the other.
    ra->SetSharedMaterials({asset, asset});
    // The first call puts a private copy in slot 0 and later calls return that same copy, so the
    // recolouring below does not reach the asset.
    auto mine = ra->material();
    EXPECT_NE(mine, asset);
    EXPECT_EQ(ra->material(), mine);
    mine->SetColor({1, 0, 0, 1});
    EXPECT_EQ(asset->color(), Color::white());
    EXPECT_EQ(ra->sharedMaterials[1], asset);  // slot 1 untouched until asked for
    EXPECT_NE(ra->MaterialAt(1), asset);
    ra->SetMaterial(asset);
    EXPECT_EQ(ra->sharedMaterial(), asset);
    EXPECT_NE(ra->material(), asset);  // assigned, then copied again when changed through material()
}

TEST(MeshJson, ReadsNestedAndFlatListsAndReportsFaults) {
    std::string error;
    // Vertices and deltas are flat lists here, while uv and subMeshes are nested; both forms must
    // be read.
    auto m = Mesh::FromJson(R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "uv": [[0,0],[1,0],[0,1]],
                                "subMeshes": [[0,1,2]], "blendShapes": [{"name": "up", "deltas": [0,1,0, 0,1,0, 0,1,0]}]})",
                            &error);
    ASSERT_NE(m, nullptr) << error;
    EXPECT_EQ(m->vertices.size(), 3u);
    EXPECT_EQ(m->GetBlendShapeIndex("up"), 0);
    // The file gives no bounds, so they come from the vertices alone. Counting the "up" shape
    // would have raised the top to 2.
    EXPECT_EQ(m->bounds.max(), Vector3(1, 1, 0));
    auto again = Mesh::FromJson(m->ToJson(), &error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->vertices, m->vertices);
    EXPECT_EQ(again->GetBlendShape(0).deltaVertices, m->GetBlendShape(0).deltaVertices);

    // Each fault must yield no mesh and a message containing the fragment, so rewording a message
    // in the reader can break this test.
    struct Bad {
        const char* json;
        const char* fragment;
    } bad[] = {{R"({"uv": []})", "vertices"},
               {R"({"vertices": [0,0], "triangles": []})", "groups of 3"},
               {R"({"vertices": [0,0,0], "triangles": [0,0,1]})", "names vertex 1"},
               {R"({"vertices": [0,0,0], "uv": [[0,0],[1,1]]})", "uv has 2"},
               {R"({"vertices": [0,0,0], "triangles": [0,0]})", "triangles"},
               {R"(not json)", "mesh file"}};
    for (auto& b : bad) {
        // Cleared so that a message left from the previous case cannot satisfy this one.
        error.clear();
        EXPECT_EQ(Mesh::FromJson(b.json, &error), nullptr) << b.json;
        EXPECT_NE(error.find(b.fragment), std::string::npos) << b.json << " -> " << error;
    }
}

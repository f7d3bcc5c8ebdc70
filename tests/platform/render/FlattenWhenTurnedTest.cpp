// A group marked FlattenWhenTurned draws its subtree once into a picture and
// turns that one picture. The layers are translucent and soft-edged over a
// coloured backdrop, so that a picture blended with the wrong alpha (dark
// fringes) or clipped shows in the pixels; the picture must be made again
// exactly when something inside the group draws differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/fastpaths/FlattenWhenTurned.h"

using namespace platform;
using namespace rendertest;

namespace {

const Color kBackdrop{0.55f, 0.85f, 0.75f, 1};

// A soft disc: alpha falls from 1 at the centre to 0 at the rim, the colour
// changes across it.
std::shared_ptr<Texture2D> SoftDisc(int size) {
    auto t = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float a = std::clamp(1.2f - 1.2f * std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            t->SetPixel(x, y, Color(0.95f, 0.3f + 0.5f * x / size, 0.2f + 0.6f * y / size, a));
        }
    t->Apply();
    return t;
}

// A lopsided hexagon fan: no edge keeps to an axis, so SDL never takes two
// of its triangles for a rectangle. A blend shape pulls its top in.
std::shared_ptr<Mesh> Hexagon(float r) {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{0.05f * r, 0.03f * r, 0}};
    m->uv = {{0.5f, 0.5f}};
    std::vector<int> tris;
    for (int k = 0; k < 6; ++k) {
        const float a = (15 + 60 * k) * 3.14159265f / 180, rk = r * (k % 2 ? 0.8f : 1.0f);
        m->vertices.push_back({rk * std::cos(a), rk * std::sin(a), 0});
        m->uv.push_back({0.5f + 0.5f * rk / r * std::cos(a), 0.5f + 0.5f * rk / r * std::sin(a)});
        tris.insert(tris.end(), {0, 1 + k, 1 + (k + 1) % 6});
    }
    m->SetTriangles(tris);
    std::vector<Vector3> pinch(7);
    pinch[2] = {0, -0.4f * r, 0};
    m->AddBlendShape("pinch", pinch);
    m->RecalculateBounds();
    return m;
}

struct Group {
    GameObject* holder = nullptr;  // what animations move: the group's parent
    GameObject* group = nullptr;
    FlattenWhenTurned* flatten = nullptr;
    MeshRenderer* soft = nullptr;
    MeshRenderer* tinted = nullptr;
    SkinnedMeshRenderer* hexagon = nullptr;
};

// World units: one is 102.4 screen pixels, so the quads' edges land on whole
// pixels when upright.
Group Build() {
    Group s;
    WorldQuad("Backdrop", {0, 0, 1}, 10, 12, kBackdrop, -10);
    s.holder = GameObject::Create("Holder");
    s.group = GameObject::Create("Group");
    s.group->transform()->SetParent(s.holder->transform(), false);
    s.flatten = s.group->AddComponent<FlattenWhenTurned>();
    s.flatten->bounds = {-2, -2, 4, 4};
    Transform* g = s.group->transform();
    GameObject* soft = WorldQuad("Soft", {0, 0, 0}, 2.5f, 2.5f, Color::white(), 1, g);
    s.soft = soft->GetComponent<MeshRenderer>();
    s.soft->SetSharedMaterial(std::make_shared<Material>(SoftDisc(128)));
    GameObject* tinted = WorldQuad("Tinted", {0.625f, 0.625f, 0}, 1.25f, 1.25f, Color(0.2f, 0.4f, 1, 0.5f), 2, g);
    s.tinted = tinted->GetComponent<MeshRenderer>();
    GameObject* hexagon = GameObject::Create("Hexagon");
    hexagon->transform()->SetParent(g, false);
    hexagon->transform()->localPosition = {-0.625f, -0.3125f, 0};
    s.hexagon = hexagon->AddComponent<SkinnedMeshRenderer>();
    s.hexagon->sharedMesh = Hexagon(0.9f);
    s.hexagon->SetSharedMaterial(std::make_shared<Material>(SoftDisc(64)));
    s.hexagon->sortingOrder = 3;
    return s;
}

std::vector<Color32> Frame(int frames = 3) {
    for (int i = 0; i < frames; ++i) RenderSystem::RenderFrame();
    auto shot = RenderBackend::Current()->Capture();
    const Color32* p = shot->Raw32();
    return {p, p + static_cast<size_t>(shot->width()) * shot->height()};
}

int Channel(const Color32& c, int k) { return k == 0 ? c.r : k == 1 ? c.g : c.b; }

// Pixels where some colour channel differs by more than `tolerance` levels.
int Differing(const std::vector<Color32>& a, const std::vector<Color32>& b, int tolerance) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 3; ++k)
            if (std::abs(Channel(a[i], k) - Channel(b[i], k)) > tolerance) {
                ++n;
                break;
            }
    return n;
}

// Average difference of the colour channels, in levels, over the pixels
// either picture covers.
double MeanDifference(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    const Color32 bg = Color32::From(kBackdrop);
    auto covered = [&](const Color32& p) { return std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b) > 3; };
    long long sum = 0, n = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!covered(a[i]) && !covered(b[i])) continue;
        for (int k = 0; k < 3; ++k) sum += std::abs(Channel(a[i], k) - Channel(b[i], k));
        ++n;
    }
    return n ? static_cast<double>(sum) / (3.0 * n) : 0.0;
}

struct Coverage {
    int pixels = 0;
    RectInt box;
};

// The pixels that are not the backdrop.
Coverage Covered(const std::vector<Color32>& shot) {
    const Color32 bg = Color32::From(kBackdrop);
    Coverage c;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    for (int y = 0; y < RenderBackend::kScreenHeight; ++y)
        for (int x = 0; x < RenderBackend::kScreenWidth; ++x) {
            const Color32 p = shot[static_cast<size_t>(y) * RenderBackend::kScreenWidth + x];
            if (std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b) <= 3) continue;
            ++c.pixels;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 >= 0) c.box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return c;
}

void Turn(GameObject* go, float degrees) { go->transform()->localRotation = Quaternion::Euler(0, 0, degrees); }

}  // namespace

// The backdrop (10 x 12 units: a 1,024 x 1,229 copy of its colour) is over a
// frame's copy budget and is made a band a frame, settling after the frames
// these tests look at; they are about the group's picture, so the backdrop's
// copy is made at once.
class FlattenWhenTurnedTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        backend->settings.copyBudgetPixels = 0;
    }
};

TEST_F(FlattenWhenTurnedTest, UprightOrQuarterTurnedTheLayersAreDrawnAsTheyAre) {
    Group s = Build();
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Turn(s.holder, degrees);
        s.flatten->SetEnabled(false);
        const auto layered = Frame();
        s.flatten->SetEnabled(true);
        EXPECT_EQ(Frame(), layered) << degrees;
    }
    EXPECT_EQ(s.flatten->redraws(), 0);
}

TEST_F(FlattenWhenTurnedTest, TheFlattenedPictureMatchesTheLayersUpright) {
    Group s = Build();
    s.flatten->SetEnabled(false);
    const auto layered = Frame();
    s.flatten->SetEnabled(true);
    s.flatten->flattenUpright = true;
    const auto flat = Frame();
    ASSERT_EQ(s.flatten->redraws(), 1);
    // Straight and premultiplied alpha mixed up would be off by tens of
    // levels wherever the layers are translucent; rounding leaves a level or two.
    EXPECT_EQ(Differing(layered, flat, 3), 0);
    EXPECT_GT(Covered(flat).pixels, 50000);
}

TEST_F(FlattenWhenTurnedTest, TurnedItIsOnePictureThatLooksLikeTheTurnedLayers) {
    Group s = Build();
    for (float degrees : {6.0f, -7.0f, 33.0f, 150.0f}) {
        Turn(s.holder, degrees);
        s.flatten->SetEnabled(false);
        const auto layered = Frame();
        s.flatten->SetEnabled(true);
        Frame(2);
        backend->stats.Reset();
        const auto flat = Frame(1);
        // The backdrop and the turned copy of the picture: blits, no triangles.
        EXPECT_EQ(backend->stats.geometry, 0) << degrees;
        EXPECT_EQ(backend->stats.copies, 2) << degrees;
        const Coverage a = Covered(layered), b = Covered(flat);
        // Nothing clipped: the same box is covered, up to the edges' sampling
        // (SDL's triangles place their texels a few pixels off at times).
        EXPECT_NEAR(b.box.x, a.box.x, 4) << degrees;
        EXPECT_NEAR(b.box.xMax(), a.box.xMax(), 4) << degrees;
        EXPECT_NEAR(b.box.y, a.box.y, 4) << degrees;
        EXPECT_NEAR(b.box.yMax(), a.box.yMax(), 4) << degrees;
        // As bright and as coloured: pixels differ where the two samplings of
        // an edge disagree, not across the translucent parts.
        EXPECT_LT(MeanDifference(layered, flat), 3.0) << degrees;  // doubled alpha: about 25
        EXPECT_LT(Differing(layered, flat, 24), a.pixels / 50) << degrees;
    }
}

TEST_F(FlattenWhenTurnedTest, MovingTheGroupKeepsItsPicture) {
    Group s = Build();
    Turn(s.holder, 20);
    Frame(1);
    ASSERT_EQ(s.flatten->redraws(), 1);
    const std::vector<std::pair<std::string, std::function<void()>>> moves = {
        {"nothing", [] {}},
        {"holder moved", [&] { s.holder->transform()->localPosition = {0.7f, -0.4f, 0}; }},
        {"holder turned further", [&] { Turn(s.holder, -35); }},
        {"group moved and turned", [&] {
             s.group->transform()->localPosition = {-0.3f, 0.2f, 0};
             Turn(s.group, 12);
         }},
        {"upright for a while, then turned again", [&] {
             Turn(s.holder, 0);
             Turn(s.group, 0);
             Frame(3);
             Turn(s.holder, 8);
         }},
    };
    for (const auto& [what, move] : moves) {
        move();
        Frame(2);
        EXPECT_EQ(s.flatten->redraws(), 1) << what;
    }
}

TEST_F(FlattenWhenTurnedTest, AChangeInsideTheGroupMakesOneNewPicture) {
    Group s = Build();
    Turn(s.holder, 20);
    Frame(1);
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"texture painted", [&] {
             auto t = std::static_pointer_cast<Texture2D>(s.soft->sharedMaterial()->mainTexture());
             t->SetPixel(64, 64, Color(0, 0, 0, 1));
             t->Apply();
         }},
        {"part moved", [&] { s.tinted->transform()->localPosition = {0.5f, 0.7f, 0}; }},
        {"colour changed", [&] { s.tinted->material()->SetColor(Color(1, 0.4f, 0.2f, 0.5f)); }},
        {"blend shape", [&] { s.hexagon->SetBlendShapeWeight(0, 60); }},
        {"picture swapped", [&] { s.tinted->SetSharedMaterial(std::make_shared<Material>(SoftDisc(32))); }},
        {"part hidden", [&] { s.tinted->gameObject()->SetActive(false); }},
        {"part shown", [&] { s.tinted->gameObject()->SetActive(true); }},
    };
    int expected = 1;
    for (const auto& [what, change] : changes) {
        change();
        Frame(3);
        EXPECT_EQ(s.flatten->redraws(), ++expected) << what;
    }
}

TEST_F(FlattenWhenTurnedTest, ANewScaleIsDrawnFromThePictureUntilItHoldsStill) {
    Group s = Build();
    Turn(s.holder, 20);
    Frame(1);
    const int width = s.flatten->picture()->width();
    for (float scale : {1.05f, 1.1f, 1.15f, 1.2f}) {
        s.holder->transform()->localScale = {scale, scale, 1};
        Frame(1);
    }
    EXPECT_EQ(s.flatten->redraws(), 1);
    Frame(1);
    EXPECT_EQ(s.flatten->redraws(), 2);
    EXPECT_NEAR(s.flatten->picture()->width(), width * 1.2, 3);
    Frame(3);
    EXPECT_EQ(s.flatten->redraws(), 2);
}

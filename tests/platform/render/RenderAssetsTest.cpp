/*
 * Checks that assets written to a temporary folder load as sprites, textures, materials and
 * meshes, and that a drawn file picture can drop its pixels and get them back. The fixture writes
 * the files, points Resources at the folder and empties the loader cache; the tests then load by
 * path relative to that root. The last test also draws through a headless backend, since a picture
 * releases its pixels only after an upload.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/Resources.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"

using namespace platform;
namespace fs = std::filesystem;

// Every test starts from freshly written files, so one may delete them, as the last test does.
class RenderAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("cs_render_assets_" + std::to_string(::getpid()));
        fs::create_directories(dir / "art");
        Write("art/box.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#00FF00"/></svg>)");
        Texture2D png(3, 2);
        png.SetPixel(0, 0, {1, 0, 0, 1});
        auto bytes = png.EncodeToPNG();
        ImageCodec::WriteFile((dir / "art/dot.png").string(), bytes);
        Write("art/body.json", R"({"mainTexture": "art/dot.png", "color": "#FF000080", "floats": {"_Glow": 2}})");
        Write("art/bad.json", R"({"mainTexture": "art/dot.png", "colour": [1, 1, 1]})");
        Write("art/quad.json", Mesh::Quad(1, 1)->ToJson());
        Resources::SetAssetsRoot(dir);
        // The tests reuse the same relative paths, so an entry left from an earlier test could
        // answer in place of the new file.
        AssetLoaders::ClearCache();
        RegisterRenderTypes();
    }
    void TearDown() override {
        AssetLoaders::ClearCache();
        Resources::SetAssetsRoot({});
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it. The parent folder must already exist.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    fs::path dir;
};

TEST_F(RenderAssetsTest, SvgSpritesAreRasterisedAtTheRequestedSize) {
    auto natural = AssetLoaders::Load<Sprite>("art/box.svg");
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->texture->width(), 40);
    auto sized = AssetLoaders::Load<Sprite>("art/box.svg", {100, 30});
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->texture->width(), 100);
    EXPECT_EQ(sized->texture->height(), 30);
    EXPECT_EQ(sized->rect, Rect(0, 0, 100, 30));
    EXPECT_EQ(sized->texture->GetPixel(50, 15), Color(0, 1, 0, 1));
    EXPECT_NE(sized->texture->vectorSource, nullptr);
    EXPECT_EQ(AssetLoaders::Load<Sprite>("art/box.svg", {100, 30}), sized);  // cached per size
}

TEST_F(RenderAssetsTest, PngTexturesKeepTheirPixelsWhateverSizeIsAsked) {
    // The requested size matters only to vector sources; this PNG stays 3 x 2.
    auto t = AssetLoaders::Load<Texture2D>("art/dot.png", {64, 64});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(t->name, "dot");
}

TEST_F(RenderAssetsTest, MaterialsAndMeshesLoadFromJson) {
    auto m = AssetLoaders::Load<Material>("art/body.json");
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->mainTexture(), nullptr);
    EXPECT_EQ(m->mainTexture()->width(), 3);
    // The last two hex digits of #FF000080 are the alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(m->color().a, 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Glow"), 2);
    // The file differs from a valid one by its "colour" entry, and the whole load gives null
    // rather than a material with defaults.
    EXPECT_EQ(AssetLoaders::Load<Material>("art/bad.json"), nullptr);
    auto mesh = AssetLoaders::Load<Mesh>("art/quad.json");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertices.size(), 4u);
}

// A drawn picture from a file is kept once, by the renderer: its own pixels
// go once uploaded and come back, the same bytes, on the next read. A picture
// the game changed keeps its own; a source that is gone leaves it transparent.
TEST_F(RenderAssetsTest, ADrawnFilePictureIsKeptOnceAndMadeAgainOnRead) {
    RenderBackend* b = RenderBackend::CreateHeadless();
    ASSERT_NE(b, nullptr);
    for (const char* path : {"art/dot.png", "art/box.svg"}) {
        auto t = LoadTextureAsset(path);
        ASSERT_NE(t, nullptr);
        const Texture2D& read = *t;  // reading, not writing through the pointer
        // A copy, not a pointer, because the draw below frees the storage it would point into.
        const std::vector<uint8_t> before(read.bytes(), read.bytes() + read.byteSize());
        const Rect where{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
        b->DrawTexture(*t, where);
        EXPECT_TRUE(t->pixelsReleased()) << path;
        EXPECT_EQ(t->byteSize(), before.size());
        // The upload is the only copy now: it outlives the idle limit.
        const int live = b->stats.liveTextures;
        // Three times the limit, with no draw in between, so an ordinary idle upload would be gone
        // by the end.
        for (int i = 0; i < 3 * b->settings.dropIdleUploadsAfterFrames; ++i) b->SkipFrame();
        EXPECT_EQ(b->stats.liveTextures, live) << path;
        EXPECT_EQ(std::vector<uint8_t>(read.bytes(), read.bytes() + read.byteSize()), before) << path;
        // The read just above brought the pixels back, so this check must follow it.
        EXPECT_FALSE(t->pixelsReleased());

        t->SetPixel(0, 0, {0, 0, 1, 1});
        t->Apply();
        b->DrawTexture(*t, where);
        // The file can no longer reproduce these pixels, so the second upload must not release
        // them.
        EXPECT_FALSE(t->pixelsReleased()) << path;
        EXPECT_EQ(t->GetPixel(0, 0), Color(0, 0, 1, 1));
    }
    auto gone = LoadTextureAsset("art/dot.png");
    b->DrawTexture(*gone, {0, 0, 3, 2});
    // Without the release, the read below would find pixels in memory and never need the deleted
    // file.
    ASSERT_TRUE(gone->pixelsReleased());
    fs::remove(dir / "art/dot.png");
    EXPECT_EQ(gone->GetPixel(0, 0), Color::clear());
    // The size is still known although the pixels cannot be made again.
    EXPECT_EQ(gone->width(), 3);
    RenderBackend::Shutdown();
}

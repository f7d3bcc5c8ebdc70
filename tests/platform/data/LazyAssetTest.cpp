/*
 * Checks when a LazyAsset field loads its file, how often, and who reports a failure. Each test
 * writes a small rack.json into a temporary assets folder, loads it as a Rack, and then uses the
 * swatch fields while a counter in the registered loader shows how many loads really ran. The
 * loader table, the assets root and the load-on-read flag are static, so every one that is changed
 * has to be put back.
 */
#include "platform/data/LazyAsset.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempFolder.h"
#include "platform/core/Debug.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/Resources.h"

using namespace platform;

namespace {

// A picture that counts its loads; a file holding "broken" does not load.
struct Swatch : Asset {
    std::string text;
};

struct Garment {
    int coins = 0;
    LazyAsset<Swatch> swatch;
    // The lazy field reflects itself under its own key, which is how a message can point at
    // garments[1].swatch.
    void Reflect(Fields& f) {
        f.Field("coins", coins);
        swatch.Reflect(f, "swatch");
    }
};

struct Rack : DataAsset {
    std::vector<Garment> garments;
    void Reflect(Fields& f) override { f.Field("garments", garments); }
};

class LazyAssetTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::Clear();
        Resources::SetAssetsRoot(assets_.path());
        AssetLoaders::ClearLoaders();
        // The count goes up before the file is read, so a failed load counts too. The lambda
        // captures the fixture, so it must not stay registered after the test.
        AssetLoaders::Register<Swatch>([this](const AssetRequest& r) -> std::shared_ptr<Swatch> {
            ++loads;
            auto text = Resources::LoadAssetText(r.path);
            if (!text || *text == "broken") return nullptr;
            auto s = std::make_shared<Swatch>();
            s->text = *text;
            return s;
        });
        AssetLoaders::RegisterDataAsset<Rack>();
        WriteFile(assets_ / "red.txt", "red");
        WriteFile(assets_ / "blue.txt", "blue");
        WriteFile(assets_ / "broken.txt", "broken");
    }
    void TearDown() override {
        // Drops the loader that still points at this fixture's counter.
        AssetLoaders::ClearLoaders();
        Resources::SetAssetsRoot({});
    }
    // Takes the inside of the garments array and returns the loaded rack, or null when the data
    // has a fault. The cache is cleared because the file name stays the same from call to call,
    // and a cached Rack would hide the new text.
    std::shared_ptr<Rack> Read(const std::string& garments) {
        WriteFile(assets_ / "rack.json", R"({"garments": [)" + garments + "]}");
        AssetLoaders::ClearCache();
        return AssetLoaders::Load<Rack>("rack.json");
    }
    // Same set-up as Read, but only asks for the problem text; nullopt means none was found.
    std::optional<std::string> Check(const std::string& garments) {
        WriteFile(assets_ / "rack.json", R"({"garments": [)" + garments + "]}");
        AssetLoaders::ClearCache();
        return AssetLoaders::Check(std::type_index(typeid(Rack)), AssetRequest{"rack.json"});
    }

    TempFolder assets_;
    int loads = 0;
};

TEST_F(LazyAssetTest, ReadingNamesTheAssetAndTheFirstUseLoadsItOnce) {
    auto rack = Read(R"({"coins": 5, "swatch": "red.txt"}, {"swatch": "blue.txt"}, {"swatch": "red.txt"}, {})");
    ASSERT_TRUE(rack);
    const auto& g = rack->garments;
    // Four garments have been read and three of them name a file, yet the loader has not run.
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(g[0].swatch.path(), "red.txt");
    EXPECT_TRUE(g[0].swatch.named());
    EXPECT_FALSE(g[0].swatch.loaded());

    // The arrow is the first use, so the load happens inside this expression.
    EXPECT_EQ(g[0].swatch->text, "red");
    EXPECT_TRUE(g[0].swatch.loaded());
    EXPECT_EQ(loads, 1);
    // The same file named twice is one asset; used again it is not reloaded.
    std::shared_ptr<Swatch> again = g[2].swatch;
    EXPECT_EQ(again, g[0].swatch.get());
    EXPECT_TRUE(g[0].swatch && g[2].swatch);
    EXPECT_EQ(loads, 1);
    // Using red.txt leaves blue.txt alone: each reference waits for its own first use.
    EXPECT_FALSE(g[1].swatch.loaded());

    // The last garment is an empty object, so its field names no file. Testing it gives false
    // without a load or an error.
    EXPECT_FALSE(g[3].swatch.named());
    EXPECT_FALSE(g[3].swatch);
    EXPECT_EQ(g[3].swatch, nullptr);
    EXPECT_EQ(loads, 1);
}

TEST_F(LazyAssetTest, AFileThatDoesNotLoadIsLoggedOnceAndLeavesTheFieldEmpty) {
    auto rack = Read(R"({"swatch": "broken.txt"})");
    ASSERT_TRUE(rack) << "the file is there: reading the list does not open it";
    const auto& swatch = rack->garments[0].swatch;
    // This first use runs the loader, which returns null and brings the count to 1.
    EXPECT_EQ(swatch.get(), nullptr);
    EXPECT_FALSE(swatch);
    EXPECT_EQ(swatch.operator->(), nullptr);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Debug::Contains("error: Asset: broken.txt was named but cannot be loaded on first use"));
    Debug::Clear();
    // The failure is remembered: another use neither runs the loader again nor logs a second line.
    EXPECT_FALSE(swatch);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Debug::Contains("broken.txt"));
}

TEST_F(LazyAssetTest, AMissingFileIsStillAnErrorOfTheDataThatNamesIt) {
    // Existence is checked while reading, so one missing file makes the whole rack null. The index
    // in the message is zero-based: gone.txt is in the second garment, hence garments[1].
    EXPECT_EQ(Read(R"({"swatch": "red.txt"}, {"swatch": "gone.txt"})"), nullptr);
    EXPECT_TRUE(Debug::Contains("rack.json: field \"garments[1].swatch\": there is no asset file gone.txt"));
    auto problem = Check(R"({"swatch": "red.txt"}, {"swatch": "gone.txt"})");
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("garments[1].swatch\": there is no asset file gone.txt"), std::string::npos);
    EXPECT_EQ(Check(R"({"swatch": "red.txt"})"), std::nullopt);
    EXPECT_EQ(loads, 0) << "checking loads nothing";
}

// The start-up check's loading pass reads strictly: a file that is there
// but broken is an error of the data that names it, as a missing one is.
TEST_F(LazyAssetTest, ReadingStrictlyLoadsAtOnceAndReportsABrokenFile) {
    // The flag is static, so it is switched off again before the first ASSERT, which would leave
    // the test early and let strict reading leak into later tests.
    AssetReferenceBase::SetLoadOnRead(true);
    auto good = Read(R"({"swatch": "red.txt"})");
    auto broken = Read(R"({"swatch": "red.txt"}, {"swatch": "broken.txt"})");
    AssetReferenceBase::SetLoadOnRead(false);
    ASSERT_TRUE(good);
    EXPECT_TRUE(good->garments[0].swatch.loaded());
    EXPECT_EQ(broken, nullptr);
    EXPECT_TRUE(Debug::Contains("rack.json: field \"garments[1].swatch\": Swatch broken.txt could not be loaded"));
}

TEST_F(LazyAssetTest, UnusedReferencesAndWhatTheyLoadedAreReleasedWithTheirData) {
    auto rack = Read(R"({"swatch": "red.txt"})");
    // Taking the weak pointer loads the picture. It is not expired afterwards, so something other
    // than this test owns it.
    std::weak_ptr<Swatch> red = rack->garments[0].swatch;
    ASSERT_FALSE(red.expired());
    // The rack has to go first, as a living rack would keep its swatch in use and the unload would
    // leave it.
    rack.reset();
    AssetLoaders::UnloadUnusedAssets();
    EXPECT_TRUE(red.expired());
}

TEST_F(LazyAssetTest, AnAssetGivenByCodeIsUsedAsItIs) {
    auto swatch = std::make_shared<Swatch>();
    // The field starts out loaded with this very object and has no file behind it, so the loader
    // is never asked.
    LazyAsset<Swatch> field = swatch;
    EXPECT_TRUE(field.loaded());
    EXPECT_EQ(field.get(), swatch);
    EXPECT_EQ(loads, 0);
}

}  // namespace

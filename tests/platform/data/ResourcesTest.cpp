/*
 * Checks how resource names and relative paths become files below an assets root, and that a
 * failure gives nullopt or an empty path, with an error line in the log. SetUp installs a
 * temporary folder as the root, so a test sees only the assets it writes itself. The root is
 * static, so TearDown restores the default by setting an empty path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "platform/core/Debug.h"
#include "platform/data/Prefab.h"
#include "platform/data/Resources.h"

using platform::Debug;
using platform::Resources;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::Clear();
        // Text resources live here: LoadText("imena") reads resources/imena.txt under the root.
        fs::create_directories(assets_ / "resources");
        Resources::SetAssetsRoot(assets_.path());
    }
    void TearDown() override { Resources::SetAssetsRoot({}); }

    TempFolder assets_;
};

TEST_F(ResourcesTest, LoadsTextResourcesByNameWithoutTheByteOrderMark) {
    // The first three bytes are the UTF-8 byte order mark and must go; the mixed line ends and the
    // blank line must come through unchanged.
    WriteFile(assets_ / "resources/imena.txt", "\xEF\xBB\xBFMarko\r\nJelena\n\nAna");
    auto text = Resources::LoadText("imena");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "Marko\r\nJelena\n\nAna");
    WriteFile(assets_ / "resources/empty.txt", "");
    // An empty file gives an empty string, not nullopt, which stands for a failed read.
    EXPECT_EQ(Resources::LoadText("empty"), std::string());
}

TEST_F(ResourcesTest, AMissingResourceIsNulloptWithAnErrorLine) {
    EXPECT_FALSE(Resources::LoadText("nope"));
    EXPECT_TRUE(Debug::Contains("error: Resources: cannot read " + (assets_ / "resources/nope.txt").string()));
    fs::create_directories(assets_ / "resources/folder.txt");
    EXPECT_FALSE(Resources::LoadText("folder"));
    EXPECT_FALSE(Resources::LoadText(""));
}

TEST_F(ResourcesTest, AssetPathsStayInsideTheAssetsRoot) {
    EXPECT_EQ(Resources::AssetPath("catalogues/dresses.json"), assets_ / "catalogues/dresses.json");
    EXPECT_EQ(Resources::AssetPath("art/..x/./a.svg"), assets_ / "art/..x/./a.svg");
    // Whole path parts are compared: "..x" above is an ordinary name, while "art/.." is refused
    // although it would end at the root itself.
    const std::string refused[] = {"", "/etc/passwd", "..", "../secret", "art/../../x", "art/..", "a//../b",
                                   std::string("a\0b", 3)};
    for (const auto& path : refused) {
        Debug::Clear();
        EXPECT_TRUE(Resources::AssetPath(path).empty()) << path;
        EXPECT_TRUE(Debug::Contains("error: Resources: refused")) << path;
    }
    EXPECT_FALSE(Resources::LoadText("../../etc/passwd"));
}

TEST_F(ResourcesTest, TheDefaultRootIsTheSourceAssetsWhenNoneIsInstalled) {
    Resources::SetAssetsRoot({});
    EXPECT_EQ(Resources::AssetsRoot(), fs::path(CHICKSTYLE_SOURCE_ASSETS));
}

}  // namespace

// A build's prefab folder may link a file of another build (a test build
// sharing the game's chick): it is listed under its own name in the folder,
// so that loading it stays inside the assets root.
TEST_F(ResourcesTest, APrefabLinkedFromElsewhereIsListedByItsPlaceInTheFolder) {
    TempFolder elsewhere;
    WriteFile(elsewhere / "Shared.json", "{\"name\": \"Shared\"}");
    std::filesystem::create_directories(assets_ / "prefabs");
    WriteFile(assets_ / "prefabs/Own.json", "{\"name\": \"Own\"}");
    // The target lies outside the root, so listing the resolved path would give a name that
    // Resources refuses.
    std::filesystem::create_symlink(elsewhere / "Shared.json", assets_ / "prefabs/Shared.json");
    EXPECT_EQ(platform::Prefab::Files("prefabs"), (std::vector<std::string>{"prefabs/Own.json", "prefabs/Shared.json"}));
    EXPECT_TRUE(Resources::LoadAssetText("prefabs/Shared.json").has_value());
}

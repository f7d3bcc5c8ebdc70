// Assets only the old scene used are gone before the next scene builds, so
// a scene change does not hold both scenes' pictures at once.
#include "game/SceneAssetRelease.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/Resources.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

struct Swatch : Asset {};

class Holder : public Component {
public:
    CS_COMPONENT(Holder)
    std::shared_ptr<Swatch> swatch;
};

std::weak_ptr<Swatch> g_old;
bool g_oldAliveWhileBuilding = true;

class SceneAssetReleaseTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Resources::SetAssetsRoot(assets_.path());
        AssetLoaders::ClearLoaders();
        AssetLoaders::Register<Swatch>([](const AssetRequest&) { return std::make_shared<Swatch>(); });
        WriteFile(assets_ / "home.txt", "home");
        WriteFile(assets_ / "salon.txt", "salon");
        SceneAssetRelease::Install();
    }
    void TearDown() override {
        AssetLoaders::ClearLoaders();
        Resources::SetAssetsRoot({});
        WorldTest::TearDown();
    }
    TempFolder assets_;
};

void Hold(const char* path) {
    GameObject::Create("Holder")->AddComponent<Holder>()->swatch = AssetLoaders::Load<Swatch>(path);
}

}  // namespace

TEST_F(SceneAssetReleaseTest, TheOldScenesAssetsAreGoneBeforeTheNewSceneBuilds) {
    SceneManager::AddToBuild("Home", [](Scene&) {
        Hold("home.txt");
        g_old = AssetLoaders::Load<Swatch>("home.txt");
    });
    SceneManager::AddToBuild("Salon", [](Scene&) {
        g_oldAliveWhileBuilding = !g_old.expired();
        Hold("salon.txt");
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Home"));
    ASSERT_FALSE(g_old.expired());  // the home scene holds it
    ASSERT_TRUE(SceneManager::LoadSceneNow("Salon"));
    EXPECT_FALSE(g_oldAliveWhileBuilding);
    // What the new scene holds stays cached: loading it again is the same asset.
    auto* holder = GameObject::Find("Holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetComponent<Holder>()->swatch, AssetLoaders::Load<Swatch>("salon.txt"));
}

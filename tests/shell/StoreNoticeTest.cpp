#include "shell/menus/StoreNotice.h"

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/data/MemoryPrefsBackend.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/host/HostTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Text.h"
#include "shell/ShellTest.h"

using namespace platform;

namespace {

// A store opened in place of a damaged one that was set aside.
class AfreshBackend : public MemoryPrefsBackend {
public:
    using MemoryPrefsBackend::MemoryPrefsBackend;
    bool StartedAfresh() const override { return true; }
};

// The notice is the real prefab; the store's disk is a memory store that
// fails its commits when told to.
class StoreNoticeTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Resources::SetAssetsRoot({});
        SceneLoader::ClearCache();
        RegisterUiTypes();
        RegisterRenderTypes();
        RegisterHostTypes();
    }
    void Watch() { GameObject::Create("StoreNotice")->AddComponent<StoreNotice>(); }
    // The text on screen, or "" when no notice is shown.
    static std::string Shown() {
        GameObject* label = GameObject::Find("StoreNoticeLine/Plate/Label");
        return label ? label->GetComponent<Text>()->text : "";
    }
    void SaveOnce(bool fails) {
        disk->failCommits = fails;
        PlayerPrefs::SetInt("CurrentCoins", ++saves);
        PlayerPrefs::Save();
        Frames(1);
    }

    std::shared_ptr<MemoryPrefsBackend::Storage> disk = std::make_shared<MemoryPrefsBackend::Storage>();
    int saves = 0;
};

TEST_F(StoreNoticeTest, FailingSavesAreToldOnceUntilASaveLands) {
    PlayerPrefs::UseBackend(std::make_unique<MemoryPrefsBackend>(disk));
    Watch();
    SaveOnce(false);
    EXPECT_EQ(Shown(), "");
    SaveOnce(true);
    EXPECT_EQ(Shown(), "存档失败，进度可能无法保存");
    Seconds(4);
    EXPECT_EQ(Shown(), "存档失败，进度可能无法保存");  // long enough to read
    Seconds(1.2f);
    EXPECT_EQ(Shown(), "");
    // Every later save still tries; none is told again while they fail.
    for (int i = 0; i < 3; ++i) SaveOnce(true);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(disk->commits, 1);
    SaveOnce(false);
    EXPECT_EQ(disk->values.at("CurrentCoins"), PrefValue::Int(saves));
    SaveOnce(true);
    EXPECT_EQ(Shown(), "存档失败，进度可能无法保存");
}

TEST_F(StoreNoticeTest, AStoreStartedAfreshIsToldAndTheNextTroubleWaitsItsTurn) {
    PlayerPrefs::UseBackend(std::make_unique<AfreshBackend>(disk));
    Watch();
    SaveOnce(true);
    EXPECT_EQ(Shown(), "存档已损坏，已重新开始");
    Seconds(5.2f);
    EXPECT_EQ(Shown(), "存档失败，进度可能无法保存");
    Seconds(5.2f);
    EXPECT_EQ(Shown(), "");
}

// The notice stays over the next scene: the service and its line are kept.
TEST_F(StoreNoticeTest, TheNoticeOutlivesASceneChange) {
    PlayerPrefs::UseBackend(std::make_unique<MemoryPrefsBackend>(disk));
    Watch();
    SaveOnce(true);
    SceneManager::AddToBuild("Other", [](Scene&) {});
    SceneManager::LoadSceneNow("Other");
    Frames(1);
    EXPECT_EQ(Shown(), "存档失败，进度可能无法保存");
    Seconds(5.2f);
    SaveOnce(false);
    SaveOnce(true);
    EXPECT_EQ(Shown(), "存档失败，进度可能无法保存");
}

}  // namespace

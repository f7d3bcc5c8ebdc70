// The loader hands over to build position 1 at once; the splash waits its
// full two seconds, however fast the next scene would load.
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "shell/screens/SplashScene.h"
#include "shell/screens/loading.h"
#include "support/HostFixture.h"

using namespace platform;

namespace {
class StartUpTest : public testsupport::ScriptedHostTest {};
}  // namespace

TEST_F(StartUpTest, LoaderThenSplashThenTheConfiguredScene) {
    SceneManager::AddToBuild("Boot", [](Scene&) { GameObject::Create("Boot")->AddComponent<loading>(); });
    SceneManager::AddToBuild("Title", [](Scene&) {
        GameObject::Create("Splash")->AddComponent<SplashScene>()->sceneToLoad = "Next";
    });
    SceneManager::AddToBuild("Next", [](Scene&) {});
    SceneManager::LoadSceneNow("Boot");

    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Title");
    auto sent = host->TakeCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "ADShowNative");
    EXPECT_EQ(sent[0].argument.value_or(""), "102");

    Frames(1);  // the splash starts
    const double started = Time::timeAsDouble;
    while (SceneManager::ActiveSceneName() == "Title" && Time::timeAsDouble < started + 5) Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    EXPECT_NEAR(Time::timeAsDouble - started, 2.0, 1.5 / 60);
    EXPECT_TRUE(host->TakeCommands().empty());  // no advert request of its own
}

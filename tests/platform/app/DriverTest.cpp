/*
 * Sends text command lines to a Driver over a small fixture scene and checks both the JSON answer
 * and the effect on frames, prefs, host calls and clock. The fixture registers what the scene
 * names, puts memory-backed prefs and a scripted host in place, and asks for the scene; the tests
 * then speak through Ask, Ok and Error. Scene, input, host, prefs and clock are state shared
 * across the process, so SetUp resets it before each test. The scene loads only in the first
 * frame, so tests that touch its objects run `frames 1` first.
 */
#include "platform/app/Driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/data/Clock.h"
#include "platform/data/Json.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/host/HostBridge.h"
#include "platform/host/ScriptedHost.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RegisterUiTypes.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Counts the clicks the scene binds to it, and the back key it sees.
class Counter : public Component {
public:
    CS_COMPONENT(Counter)
    int hits = 0;
    // Frames in which Escape went down, not how long it was held.
    int backKeys = 0;
    // The frame number of each click, so a test can tell a click on release from one on press.
    std::vector<long long> hitFrames;
    void Hit() {
        ++hits;
        hitFrames.push_back(Time::frameCount);
    }
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) ++backKeys;
    }
};

// Built from __FILE__, so the fixtures are read from the source tree; if the compiler was given a
// relative path, it is resolved against the working directory.
const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

class DriverTest : public testsupport::WorldTest {
protected:
    // Types, the Hit method and the assets root are set before any frame runs, because the first
    // frame loads the scene and its button is bound to Counter's Hit by name.
    void SetUp() override {
        WorldTest::SetUp();
        Input::Reset();
        RegisterUiTypes();
        RegisterRenderTypes();
        EventSystem::Reset();
        Registry::RegisterComponent<Counter>("Counter");
        Registry::RegisterMethod("Counter", "Hit", &Counter::Hit);
        // Hit is the one method listed for calls from the host; the host test sends SetActive to
        // the same object and expects it to be refused.
        HostBridge::Accept("Counter", "Counter", {"Hit"});
        Resources::SetAssetsRoot(kFixtures);
        SceneLoader::ClearCache();
        PlayerPrefs::UseMemory();
        HostBridge::Reset();
        HostBridge::Install();
        auto host = std::make_unique<ScriptedHost>();
        // The plain pointer is taken before ownership moves to the bridge, and may be used only
        // while the bridge keeps this backend.
        scripted = host.get();
        HostBridge::SetBackend(std::move(host));
        SceneManager::AddToBuild("DriverScene", SceneLoader::Builder("scenes/DriverScene.json"));
        SceneManager::LoadScene(0);
        Driver::SetStateProvider(nullptr);
    }
    // The state provider and the clock setting outlive the driver object, so a test that changed
    // them would otherwise affect the next one.
    void TearDown() override {
        Driver::SetStateProvider(nullptr);
        HostBridge::Reset();
        Clock::UseSystem();
        Resources::SetAssetsRoot({});
        EventSystem::Reset();
        WorldTest::TearDown();
    }
    // Every answer, errors included, has to be a JSON object; the raw text is printed when it is
    // not.
    Json::Value Ask(std::string_view line) {
        std::string text = driver.Execute(line);
        auto json = Json::Parse(text);
        EXPECT_TRUE(json && json->is_object()) << text;
        return json ? *json : Json::Value();
    }
    // The default of false makes an answer without an "ok" field fail here. Error uses the
    // opposite default for the same reason.
    Json::Value Ok(std::string_view line) {
        Json::Value a = Ask(line);
        EXPECT_EQ(a.value("ok", false), true) << line << " -> " << Json::Dump(a);
        return a;
    }
    // Returns the message so that callers can search it for a fragment instead of fixing the whole
    // wording.
    std::string Error(std::string_view line) {
        Json::Value a = Ask(line);
        EXPECT_EQ(a.value("ok", true), false) << line << " -> " << Json::Dump(a);
        return a.value("error", std::string());
    }
    // Looks the object up afresh on every call, so a frame must have loaded the scene first.
    Counter* counter() { return GameObject::Find("Counter")->GetComponent<Counter>(); }

    Driver driver;
    ScriptedHost* scripted = nullptr;
};

TEST_F(DriverTest, CommandsBeforeTheFirstFrameActBeforeTheGameStarts) {
    EXPECT_NE(Ok("scene")["scene"], "DriverScene") << "the first scene loads in the first frame";
    // The value takes the rest of the line, so the space in the name survives without quotes.
    Ok("prefs set PlayerName string Ann Lee");
    EXPECT_EQ(Time::frameCount, 0);
    Json::Value a = Ok("frames 1");
    EXPECT_EQ(a["frame"], 1);
    EXPECT_EQ(Ok("scene")["scene"], "DriverScene");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ann Lee");
}

TEST_F(DriverTest, TapPressesAndReleasesOverTwoFramesAndReachesTheButtonAboveAChild) {
    Ok("frames 1");
    Json::Value a = Ok("tap Canvas/Play/Label");
    // Frame 1 loaded the scene, the press takes frame 2 and the release frame 3.
    EXPECT_EQ(a["frame"], 3);
    EXPECT_EQ(counter()->hits, 1);
    EXPECT_EQ(counter()->hitFrames, std::vector<long long>{3}) << "the click comes with the release";
    // The middle of the button: its left edge at 188 plus half its width of 200 gives 288.
    EXPECT_NEAR(a["x"].get<float>(), 288, 0.01);
    EXPECT_NEAR(a["y"].get<float>(), 712, 0.01);
}

struct TapFailure {
    const char* path;
    const char* fragment;
};

// Each case is a test of its own, so it starts from a freshly set up scene.
class DriverTapFailures : public DriverTest, public ::testing::WithParamInterface<TapFailure> {};

TEST_P(DriverTapFailures, NameWhyAndLeaveTimeAlone) {
    Ok("frames 1");
    std::string error = Error(std::string("tap ") + GetParam().path);
    EXPECT_NE(error.find(GetParam().fragment), std::string::npos) << error;
    // A refused tap must not spend the two frames that a press and release would take.
    EXPECT_EQ(Time::frameCount, 1);
    EXPECT_EQ(counter()->hits, 0);
}

// One case for each reason to refuse: the path leads nowhere, the object is inactive, or another
// object lies on top of it.
INSTANTIATE_TEST_SUITE_P(Cases, DriverTapFailures,
                         ::testing::Values(TapFailure{"Canvas/Nope", "there is no object \"Canvas/Nope\""},
                                           TapFailure{"Canvas/Gone", "is hidden"},
                                           TapFailure{"Canvas/Under", "is covered by \"Canvas/Cover\""}));

TEST_F(DriverTest, UnknownCommandsAndBadArgumentsAnswerErrorsAndTheRunGoesOn) {
    EXPECT_NE(Error("dance").find("unknown command \"dance\""), std::string::npos);
    EXPECT_NE(Error("frames many").find("whole number"), std::string::npos);
    EXPECT_NE(Error("wait").find("missing seconds"), std::string::npos);
    EXPECT_NE(Error("scene extra").find("unexpected"), std::string::npos);
    EXPECT_NE(Error("host video true").find("no rewarded video"), std::string::npos);
    EXPECT_NE(Error("load Nowhere").find("DriverScene"), std::string::npos) << "lists the scenes there are";
    // None of the refused lines above ran a frame, so the count goes from 0 to exactly 2.
    EXPECT_EQ(Ok("frames 2")["frame"], 2);
}

// The answer quotes the whole word, a NUL byte and what follows it included.
TEST_F(DriverTest, ErrorsQuoteWordsWithANulByteWhole) {
    using namespace std::string_literals;
    struct Case {
        std::string line, quoted;
    };
    // The s suffix keeps the bytes after the NUL, which a plain C string would cut off. In the
    // last case the word is the digit 1 and a NUL: read as a C string it would pass for the number
    // 1, so the error shows that the whole word is checked.
    const Case cases[] = {
        {"da\0nce"s, "unknown command \"da\0nce\""s},
        {"load No\0where"s, "there is no scene \"No\0where\""s},
        {"tap Canvas/\0Hidden"s, "there is no object \"Canvas/\0Hidden\""s},
        {"frames 1\0 2"s, "\"1\0\""s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quoted);
        EXPECT_NE(Error(c.line).find(c.quoted), std::string::npos);
    }
}

// The heap figure follows what the process allocates and frees (the
// resident size need not: the allocator may keep freed pages).
TEST_F(DriverTest, MemoryReportsTheResidentSizeAndTheHeapInUse) {
    const Json::Value before = Ok("memory");
    ASSERT_GT(before["residentKiB"].get<long long>(), 0);
    ASSERT_GT(before["heapKiB"].get<long long>(), 0);
    auto block = std::make_unique<char[]>(32u << 20);
    std::memset(block.get(), 1, 32u << 20);
    const long long held = Ok("memory")["heapKiB"].get<long long>();
    // The block is 32 MiB, or 32768 KiB; 64 KiB of slack allows for other memory freed between the
    // two readings.
    EXPECT_GE(held - before["heapKiB"].get<long long>(), 32 * 1024 - 64);
    block.reset();
    // Freeing has to show as a drop of more than 30720 KiB, which leaves about 2 MiB for whatever
    // else is allocated meanwhile.
    EXPECT_LT(Ok("memory")["heapKiB"].get<long long>(), held - 30 * 1024);
    EXPECT_NE(Error("memory now").find("unexpected"), std::string::npos);
}

TEST_F(DriverTest, WaitRunsWholeFramesOfTheVirtualClock) {
    // At 60 frames a second, 1 s is 60 frames and 0.5 s adds 30, giving 90. Waiting 0 runs none,
    // so the time stays at 90 / 60 = 1.5 s.
    EXPECT_EQ(Ok("wait 1")["frame"], 60);
    EXPECT_EQ(Ok("wait 0.5")["frame"], 90);
    EXPECT_NEAR(Ok("wait 0")["time"].get<double>(), 1.5, 1e-6);
}

TEST_F(DriverTest, GetReportsStateTextColourAndPlace) {
    Ok("frames 1");
    Json::Value play = Ok("get Canvas/Play");
    EXPECT_EQ(play["active"], true);
    EXPECT_EQ(play["activeInHierarchy"], true);
    EXPECT_EQ(play["childCount"], 1);
    EXPECT_EQ(play["color"], "#ff7bacff");
    EXPECT_EQ(play["interactable"], true);
    EXPECT_EQ(play["rect"]["width"], 200);
    EXPECT_EQ(play["rect"]["x"], 188);
    EXPECT_EQ(Ok("get Canvas/Play/Label")["text"], "开始");
    // Quotes keep a path with a space in one piece; without them the second word would be taken as
    // a component name, as in the Button query below.
    EXPECT_EQ(Ok("get \"Canvas/Two Words\"")["interactable"], false);
    Json::Value gone = Ok("get Canvas/Gone");
    EXPECT_EQ(gone["active"], false);
    EXPECT_EQ(gone["activeInHierarchy"], false);
    Json::Value icon = Ok("get Canvas/Icon");
    EXPECT_EQ(icon["sprite"], "dot");
    EXPECT_EQ(icon["spritePath"], "art/dot.svg");
    Json::Value button = Ok("get Canvas/Play Button");
    EXPECT_EQ(button["fields"]["onClick"][0]["target"], "@Counter#Counter");
    EXPECT_EQ(button["fields"]["onClick"][0]["method"], "Hit");
    EXPECT_NE(Error("get Canvas/Play Slider").find("no Slider component"), std::string::npos);
}

TEST_F(DriverTest, TreeListsObjectsWithTheirActiveFlags) {
    Ok("frames 1");
    Json::Value all = Ok("tree");
    ASSERT_EQ(all["roots"].size(), 2u);
    EXPECT_EQ(all["roots"][0]["name"], "Canvas");
    // The last number limits the depth: 0 still reports how many children there are, 1 lists the
    // direct ones, inactive ones included.
    Json::Value shallow = Ok("tree Canvas 0");
    EXPECT_EQ(shallow["tree"]["childCount"], 6);
    Json::Value canvas = Ok("tree Canvas 1");
    EXPECT_EQ(canvas["tree"]["children"][3]["name"], "Gone");
    EXPECT_EQ(canvas["tree"]["children"][3]["active"], false);
}

TEST_F(DriverTest, PrefsAreListedWrittenAndDeletedAndSaved) {
    Ok("prefs set CurrentCoins int 250");
    Ok("prefs set Filter3 string bought");
    Json::Value a = Ok("prefs");
    EXPECT_EQ(a["prefs"]["CurrentCoins"], 250);
    EXPECT_EQ(a["prefs"]["Filter3"], "bought");
    // No save was asked for, so the prefs commands must have saved by themselves.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_FALSE(Ok("prefs delete Filter3")["prefs"].contains("Filter3"));
    EXPECT_NE(Error("prefs set X float 1").find("int or string"), std::string::npos);
}

TEST_F(DriverTest, HostCommandsAreListedOnceAndVideosAnsweredOnRequest) {
    Ok("frames 1");
    HostBridge::Send("ADShowNative", "101");
    HostBridge::Send("ADShowVideo", "buy");
    Json::Value a = Ok("host");
    ASSERT_EQ(a["commands"].size(), 2u);
    EXPECT_EQ(a["commands"][1]["method"], "ADShowVideo");
    EXPECT_EQ(a["commands"][1]["arg"], "buy");
    EXPECT_EQ(a["videoPending"], true);
    // Listing the commands empties the list, so a second call right after it finds none.
    EXPECT_EQ(Ok("host")["commands"].size(), 0u);
    EXPECT_EQ(Ok("host video false")["answered"], "callFail");
    EXPECT_FALSE(scripted->HasPendingVideo());
    // From here on a video request is answered at once and never stays pending.
    Ok("host auto true");
    HostBridge::Send("ADShowVideo", "buy");
    EXPECT_FALSE(scripted->HasPendingVideo());
    Json::Value sent = Ok("host send Counter Hit");
    // No frame has run since the two videos were answered, so their answers still wait in the
    // queue and Hit is the third entry.
    EXPECT_EQ(sent["queued"], 3);
    EXPECT_EQ(sent["accepted"], true);
    Json::Value refused = Ok("host send Counter SetActive false");
    EXPECT_EQ(refused["accepted"], false);
    // Queued calls are delivered when a frame runs.
    Ok("frames 1");
    EXPECT_EQ(counter()->hits, 1) << "a host call by name reaches the scene object";
    EXPECT_TRUE(GameObject::Find("Counter")) << "a call the game does not take is dropped";
}

TEST_F(DriverTest, StateComesFromTheGamesProvider) {
    // With no provider set, the answer is an empty object and not an error.
    EXPECT_EQ(Ok("state")["state"], Json::Value::object());
    Driver::SetStateProvider([] { return std::string(R"({"coins":120,"itemsUsed":3})"); });
    Json::Value a = Ok("state");
    EXPECT_EQ(a["state"]["coins"], 120);
    Driver::SetStateProvider([] { return std::string("not json"); });
    EXPECT_NE(Error("state").find("no JSON object"), std::string::npos);
}

TEST_F(DriverTest, KeyBackIsSeenInOneFrame) {
    Ok("frames 1");
    Ok("frames 1");  // the counter has started
    Ok("key back");
    // Runs more frames than the press needs: a key seen as newly down in a second frame would
    // raise the count above 1.
    Ok("frames 3");
    EXPECT_EQ(counter()->backKeys, 1);
    EXPECT_NE(Error("key menu").find("back"), std::string::npos);
}

TEST_F(DriverTest, ClockIsSetAndAdvanced) {
    EXPECT_EQ(Ok("clock set 2024-05-01T09:30")["now"], "2024-05-01 09:30:00");
    // The step is in hours: 25 of them from 09:30 cross midnight and end at 10:30 the next day.
    EXPECT_EQ(Ok("clock advance 25")["now"], "2024-05-02 10:30:00");
    EXPECT_NE(Error("clock set yesterday").find("date and time"), std::string::npos);
}

TEST_F(DriverTest, RunAnswersEachCommandOnItsOwnLineAndStopsAtQuit) {
    std::istringstream in("# a comment\n\nscene\nbogus\nframes 1\nquit\nframes 5\n");
    std::ostringstream out;
    EXPECT_EQ(driver.Run(in, out), 0);
    std::vector<std::string> lines;
    std::istringstream answers(out.str());
    for (std::string l; std::getline(answers, l);) lines.push_back(l);
    // The comment and the blank line get no answer, which leaves four: scene, bogus, frames 1 and
    // quit. The failed command neither ends the run nor changes the return value of 0.
    ASSERT_EQ(lines.size(), 4u) << out.str();
    EXPECT_EQ(lines[1].find("{\"ok\":false"), 0u);
    EXPECT_EQ(lines[3], "{\"ok\":true}");
    EXPECT_EQ(Time::frameCount, 1) << "nothing runs after quit";
}

TEST_F(DriverTest, LogReturnsTheLinesSinceTheLastCall) {
    // Drains whatever was logged during setup, so that only the line written below is left to
    // return.
    Ask("log");
    Debug::Log("first line");
    Json::Value a = Ok("log");
    ASSERT_EQ(a["lines"].size(), 1u);
    EXPECT_EQ(a["lines"][0], "first line");
    EXPECT_EQ(Ok("log")["lines"].size(), 0u);
}

}  // namespace

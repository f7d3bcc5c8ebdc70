/*
 * Checks how the two stored switches, sound and music, govern what is played, what is muted and
 * what the settings panel shows. The sound switch mutes the manager's child sources and gates the
 * generic click; the music switch gates the other effects and the idle music. Tests build a
 * manager, and often a panel, then read the plays recorded by AudioDevice, the children's mute
 * flags and the values in PlayerPrefs. The order of storing and building matters, because stored
 * switches are read when a manager or panel starts.
 */
#include <map>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "shell/ShellTest.h"
#include "shell/sound/SoundSettings.h"

using namespace platform;

namespace {

class SoundTest : public testsupport::ShellTest {
protected:
    // Plays every effect once; returns the clips that were played.
    static std::vector<std::string> PlayEverything(SoundManager& s) {
        // Earlier plays are dropped so the returned list holds this round only.
        AudioDevice::ClearPlays();
        s.Play_ButtonClick();
        s.Play_DressUpButtonClick();
        s.Play_MakeUpButtonClick();
        s.Play_KissSound();
        s.Play_RandomPhrase();
        s.Play_ActionCompleted1Sound();
        s.Play_ActionCompleted2Sound();
        s.Play_ActionCompleted3Sound();
        s.Play_CameraSound();
        s.Play_CameraChangeSound();
        s.Play_CoinsSound();
        s.Play_FailSound();
        std::vector<std::string> played;
        // The phrase is drawn at random, so a clip whose name begins with "phrase" is reduced to
        // that word: "phrase1" becomes "phrase". The result can then be compared with a fixed
        // list.
        for (auto& p : AudioDevice::Plays()) played.push_back(p.clip.rfind("phrase", 0) == 0 ? "phrase" : p.clip);
        return played;
    }
    // Returns one flag per direct child, in child order. Each child must carry an AudioSource,
    // since the component is used without a null check.
    static std::vector<bool> ChildMutes(SoundManager& s) {
        std::vector<bool> mutes;
        for (Transform* child : s.transform()->children())
            mutes.push_back(child->gameObject()->GetComponent<AudioSource>()->mute);
        return mutes;
    }

    // A settings panel with its "SoundOn" mark and the scene's "MusicOnOff" mark.
    struct Panel {
        SoundSettings* settings;
        // Enabled while sound is on.
        Graphic* soundMark;
        // Works the other way round from the sound mark: enabled while music is off.
        Graphic* musicOffMark;
    };
    // Builds Canvas/Settings/SoundOn and Canvas/MusicOnOff. The settings component is handed
    // neither mark, so the names and positions in this tree have to match those of the scene.
    static Panel MakePanel() {
        auto* canvas = GameObject::Create("Canvas");
        auto* panel = GameObject::Create("Settings");
        panel->transform()->SetParent(canvas->transform(), false);
        auto* soundOn = GameObject::Create("SoundOn");
        soundOn->transform()->SetParent(panel->transform(), false);
        auto* musicOff = GameObject::Create("MusicOnOff");
        musicOff->transform()->SetParent(canvas->transform(), false);
        // The settings component is added before the two images exist as components. That works
        // because its start waits for the frame below.
        Panel p{panel->AddComponent<SoundSettings>(), soundOn->AddComponent<Image>(), musicOff->AddComponent<Image>()};
        Frames(1);
        return p;
    }

    // Listed in the order PlayEverything calls the effects. The click must stay first, because the
    // muted test drops it with begin() + 1.
    const std::vector<std::string> everything = {
        "buttonClick",          "dressUpButtonClick",    "makeUpButtonClick",     "kissSound",
        "phrase",               "ActionCompletedSound",  "ActionCompletedSound2", "ActionCompletedSound3",
        "cameraShot",           "cameraChangeButtonClick", "coinsSound",          "failSound"};
};

// With nothing stored, both switches default to 1.
TEST_F(SoundTest, AFreshInstallPlaysEverythingUnmutedAndKeepsTheScreenAwake) {
    SoundManager* sound = MakeSoundManager();
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_EQ(SoundManager::musicOn, 1);
    EXPECT_EQ(PlayEverything(*sound), everything);
    for (bool m : ChildMutes(*sound)) EXPECT_FALSE(m);
    EXPECT_EQ(Application::sleepTimeout, -1);
    EXPECT_EQ(SoundManager::Instance(), sound);
}

// The click answers to the sound switch, which is still on, so it is the one effect left. The idle
// music is blocked along with the others.
TEST_F(SoundTest, MusicOffSilencesEveryEffectButTheGenericClick) {
    SoundManager* sound = MakeSoundManager();
    SoundManager::SetMusicOn(false);
    EXPECT_EQ(PlayEverything(*sound), std::vector<std::string>{"buttonClick"});
    sound->Play_IdleMusic();
    EXPECT_EQ(AudioDevice::PlayCount("idleSound"), 0);
}

// Runs twice on the same stored values: first with a loaded manager whose only child is not named
// by a field, then with a full set of sources.
TEST_F(SoundTest, SoundOffMutesEveryChildSourceButStillPlaysThem) {
    // Both keys are stored, because the music value is ignored when no sound value is present.
    PlayerPrefs::SetInt("SoundOn", 0);
    PlayerPrefs::SetInt("MusicOn", 1);
    // Muting walks the children, so a source no field names is muted too.
    SceneManager::AddToBuild("Loader", [](Scene&) {
        auto* go = GameObject::Create("SoundManager");
        auto* ambient = GameObject::Create("ambient");
        ambient->transform()->SetParent(go->transform(), false);
        ambient->AddComponent<AudioSource>();
        go->AddComponent<SoundManager>();
    });
    SceneManager::LoadSceneNow("Loader");
    SoundManager* sound = SoundManager::Instance();
    Frames(1);
    EXPECT_EQ(SoundManager::soundOn, 0);
    ASSERT_EQ(ChildMutes(*sound), std::vector<bool>{true});

    // Removes the first manager and its static switches so the second one has to read the store
    // again. PlayerPrefs is not reset, so sound is still stored as off.
    World::Reset();
    SoundManager::ResetState();
    sound = MakeSoundManager();
    std::vector<bool> mutes = ChildMutes(*sound);
    // Twelve single-source fields plus the two default phrases make 14 children.
    EXPECT_EQ(mutes.size(), 14u);
    for (bool m : mutes) EXPECT_TRUE(m);
    // The effects go through their switch and are unheard; the click obeys the sound switch.
    std::vector<std::string> played = PlayEverything(*sound);
    // Sound off blocks the click before it reaches its source, leaving 11 of the 12 names. Those
    // are recorded as plays, and each must carry the muted flag.
    EXPECT_EQ(played, std::vector<std::string>(everything.begin() + 1, everything.end()));
    for (auto& p : AudioDevice::Plays()) EXPECT_TRUE(p.muted) << p.clip;
}

// The stored 0 for music is ignored because "SoundOn" is absent, so the default of 1 stands.
TEST_F(SoundTest, MusicStoredWithoutSoundIsNotRead) {
    PlayerPrefs::SetInt("MusicOn", 0);
    MakeSoundManager();
    EXPECT_EQ(SoundManager::musicOn, 1);
}

// Covers three ways to have nothing to play: a source without a clip, a null source and an empty
// phrase list. Each must be a quiet no-op.
TEST_F(SoundTest, EffectsNeedTheirSourceAndClip) {
    SoundManager* sound = MakeSoundManager(0);
    sound->coinsSound->clip.reset();
    sound->failSound = nullptr;
    sound->Play_CoinsSound();
    sound->Play_FailSound();
    sound->Play_RandomPhrase();  // no phrases: nothing
    EXPECT_TRUE(AudioDevice::Plays().empty());
}

// Three phrases over 300 draws give about 100 each, so a floor of 60 leaves wide room for chance.
// ShellTest also seeds the generator with 7, so the draws repeat from run to run.
TEST_F(SoundTest, ARandomPhraseIsOneDrawOverTheWholeList) {
    SoundManager* sound = MakeSoundManager(3);
    sound->phrases[1]->clip.reset();  // a pick of this one plays nothing, and is not retried
    std::map<std::string, int> counts;
    for (int i = 0; i < 300; ++i) {
        AudioDevice::ClearPlays();
        sound->Play_RandomPhrase();
        // Stops the test if one call plays two clips, since only the first would be counted.
        ASSERT_LE(AudioDevice::Plays().size(), 1u);
        counts[AudioDevice::Plays().empty() ? "none" : AudioDevice::Plays()[0].clip]++;
    }
    EXPECT_GT(counts["phrase0"], 60);
    EXPECT_GT(counts["phrase2"], 60);
    EXPECT_GT(counts["none"], 60);
    // Exactly three outcomes: "phrase0", "phrase2" and "none". A retry after picking the phrase
    // without a clip would leave "none" out.
    EXPECT_EQ(counts.size(), 3u);
}

TEST_F(SoundTest, SwitchingSoundOffAndOnMutesUnmutesClicksAndStoresBoth) {
    SoundManager* sound = MakeSoundManager();
    Panel panel = MakePanel();
    // Empties the host's command list, so the comparisons below see only what a press sends.
    Sent();

    panel.settings->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_FALSE(panel.soundMark->enabled());
    for (bool m : ChildMutes(*sound)) EXPECT_TRUE(m);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", -1), 0);
    // The music value is written although only sound changed. Both keys have to be there for the
    // music switch to be read back later.
    EXPECT_EQ(PlayerPrefs::GetInt("MusicOn", -1), 1);
    // The press must commit the store as well as set the values.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative(108)", "TestADInterstitial()"}));

    // Cleared between the presses so that the single play expected below belongs to the second
    // one.
    AudioDevice::ClearPlays();
    panel.settings->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_TRUE(panel.soundMark->enabled());
    for (bool m : ChildMutes(*sound)) EXPECT_FALSE(m);
    ASSERT_EQ(AudioDevice::Plays().size(), 1u);  // the click, heard: after unmuting
    EXPECT_EQ(AudioDevice::Plays()[0].clip, "buttonClick");
    EXPECT_FALSE(AudioDevice::Plays()[0].muted);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", -1), 1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative(108)", "TestADInterstitial()"}));
}

TEST_F(SoundTest, SwitchingMusicStopsItWhileAllowedAndRestartsIt) {
    SoundManager* sound = MakeSoundManager();
    Panel panel = MakePanel();
    // Started directly on the source, so there is music running for the first press to stop.
    sound->idleSound->Play();
    ASSERT_TRUE(sound->idleSound->isPlaying());

    panel.settings->MusicOnOff();
    EXPECT_FALSE(sound->idleSound->isPlaying());
    EXPECT_EQ(SoundManager::musicOn, 0);
    EXPECT_TRUE(panel.musicOffMark->enabled());
    EXPECT_EQ(PlayerPrefs::GetInt("MusicOn", -1), 0);
    // A music press stores the sound switch too, which lets the next start read both.
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", -1), 1);
    // Unlike a sound press, a music press sends the host nothing.
    EXPECT_TRUE(Sent().empty());

    panel.settings->MusicOnOff();
    EXPECT_TRUE(sound->idleSound->isPlaying());
    EXPECT_EQ(SoundManager::musicOn, 1);
    EXPECT_FALSE(panel.musicOffMark->enabled());
    EXPECT_EQ(PlayerPrefs::GetInt("MusicOn", -1), 1);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

// The manager starts on an empty store with everything on, and the switches are stored off only
// afterwards. The mutes seen at the end therefore come from the panel's start, not the manager's.
TEST_F(SoundTest, APanelOpenedWithSoundStoredOffShowsItAndMutes) {
    SoundManager* sound = MakeSoundManager();
    PlayerPrefs::SetInt("SoundOn", 0);
    PlayerPrefs::SetInt("MusicOn", 0);
    Panel panel = MakePanel();
    EXPECT_FALSE(panel.soundMark->enabled());
    EXPECT_TRUE(panel.musicOffMark->enabled());
    EXPECT_EQ(SoundManager::musicOn, 0);
    for (bool m : ChildMutes(*sound)) EXPECT_TRUE(m);
}

// The panel shows the stored switches whatever the scene drew its marks as.
TEST_F(SoundTest, APanelShowsTheStoredSwitchesOverTheScenesMarks) {
    // Each row draws both marks opposite to what its switches call for. With sound 1 and music 1
    // the sound mark should show and the music-off mark should not, so they are drawn false and
    // true. A panel that left a mark alone would fail.
    const struct {
        int soundOn, musicOn;
        bool soundMarkDrawn, musicOffMarkDrawn;
    } cases[] = {{1, 1, false, true}, {1, 0, false, false}, {0, 1, true, true}, {0, 0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("sound " + std::to_string(c.soundOn) + ", music " + std::to_string(c.musicOn));
        // Gives each row its own world and store. The pair is called in this order because the
        // framework has already run SetUp and will run the final TearDown.
        TearDown();
        SetUp();
        MakeSoundManager();
        PlayerPrefs::SetInt("SoundOn", c.soundOn);
        PlayerPrefs::SetInt("MusicOn", c.musicOn);
        auto* canvas = GameObject::Create("Canvas");
        auto* panel = GameObject::Create("Settings");
        panel->transform()->SetParent(canvas->transform(), false);
        panel->SetActive(false);  // a pop-up: its start comes when it first opens
        auto* soundMark = GameObject::Create("SoundOn");
        soundMark->transform()->SetParent(panel->transform(), false);
        auto* musicOffMark = GameObject::Create("MusicOnOff");
        musicOffMark->transform()->SetParent(canvas->transform(), false);
        auto* soundImage = soundMark->AddComponent<Image>();
        auto* musicOffImage = musicOffMark->AddComponent<Image>();
        soundImage->SetEnabled(c.soundMarkDrawn);
        musicOffImage->SetEnabled(c.musicOffMarkDrawn);
        // Added while the panel is inactive, so its start comes after the marks are drawn and the
        // object is activated.
        SoundSettings* settings = panel->AddComponent<SoundSettings>();
        panel->SetActive(true);
        Frames(1);
        EXPECT_EQ(soundImage->enabled(), c.soundOn == 1);
        EXPECT_EQ(musicOffImage->enabled(), c.musicOn == 0);
        // The first press of a switch turns it the other way from what is shown.
        settings->MusicOnOff();
        // Turns 1 into 0 and 0 into 1. Music that was on is now off, so the music-off mark shows
        // exactly when the row began with music on.
        EXPECT_EQ(SoundManager::musicOn, 1 - c.musicOn);
        EXPECT_EQ(musicOffImage->enabled(), c.musicOn == 1);
    }
}

// A loaded manager applies the stored switches before its sources wake: the
// music set to play when loaded never starts with music off, and with sound
// off it starts muted.
TEST_F(SoundTest, StoredSwitchesHoldFromTheFirstFrame) {
    // The expected number of plays follows the music switch and the muted flag follows the sound
    // switch. With sound 0 and music 1 the music still plays once, but muted.
    const struct {
        int soundOn, musicOn;
        int musicPlays;
        bool muted;
    } cases[] = {{1, 1, 1, false}, {1, 0, 0, false}, {0, 1, 1, true}, {0, 0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("sound " + std::to_string(c.soundOn) + ", music " + std::to_string(c.musicOn));
        TearDown();
        SetUp();
        PlayerPrefs::SetInt("SoundOn", c.soundOn);
        PlayerPrefs::SetInt("MusicOn", c.musicOn);
        SceneManager::AddToBuild("Loader", [](Scene&) {
            auto* go = GameObject::Create("SoundManager");
            auto* music = GameObject::Create("idleSound");
            music->transform()->SetParent(go->transform(), false);
            auto* source = music->AddComponent<AudioSource>();
            source->clip = AudioClip::CreateSilent("idleSound", 1.0f);
            source->loop = true;
            source->playOnAwake = true;
            go->AddComponent<SoundManager>()->idleSound = source;
        });
        // Cleared just before the load, and counted before a frame has run, so only plays made by
        // the load itself are seen.
        AudioDevice::ClearPlays();
        SceneManager::LoadSceneNow("Loader");
        ASSERT_EQ(AudioDevice::Plays().size(), static_cast<size_t>(c.musicPlays));
        // With music off there is no play to index.
        if (c.musicPlays) {
            EXPECT_EQ(AudioDevice::Plays()[0].muted, c.muted);
        }
        SoundManager* sound = SoundManager::Instance();
        EXPECT_EQ(sound->idleSound->isPlaying(), c.musicOn == 1);
        // Two more frames show that later start-up steps neither restart nor stop the music.
        Frames(2);
        EXPECT_EQ(sound->idleSound->isPlaying(), c.musicOn == 1);
        // Checked on the source itself, so it also covers the row with both switches off, where no
        // play was recorded.
        EXPECT_EQ(sound->idleSound->mute, c.soundOn == 0);
    }
}

// The manager sits on an inactive child, so it has to be found by searching the scene, not by
// having registered itself on waking.
TEST_F(SoundTest, TheManagerIsFoundInTheLoadedScenesAndSurvivesSceneChanges) {
    SceneManager::AddToBuild("Loader", [](Scene&) {
        auto* holder = GameObject::Create("Services");
        auto* child = GameObject::Create("Sound");
        child->transform()->SetParent(holder->transform(), false);
        child->SetActive(false);
        child->AddComponent<SoundManager>();
    });
    SceneManager::AddToBuild("Home", [](Scene&) {});
    // An empty answer must not be remembered, because the same call has to find the manager after
    // the load.
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SceneManager::LoadSceneNow("Loader");
    SoundManager* found = SoundManager::Instance();
    ASSERT_NE(found, nullptr);  // inactive objects count too
    // The object is activated and given a frame before the scene change, so the manager has woken
    // by the time it must survive one.
    found->gameObject()->SetActive(true);
    Frames(1);
    SceneManager::LoadSceneNow("Home");
    // The same pointer shows that the manager was kept, since "Home" contains none.
    EXPECT_EQ(SoundManager::Instance(), found);
}

}  // namespace

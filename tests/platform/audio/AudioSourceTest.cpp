/*
 * Exercises AudioSource components, AudioClip loading and the AudioDevice they play on. The device
 * keeps a play log that the tests read back to learn what was started, when, by which source and
 * whether it was muted or a one-shot. That log and the pause flag are reached through static
 * calls, so the fixture resets both before each of its tests. Where a result needs real sound
 * output the check is guarded by IsOpen, while play state and the log are expected to behave the
 * same with or without a device.
 */
#include <cstdlib>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/data/AssetLoaders.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class AudioSourceTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        AudioDevice::ClearPlays();
        AudioDevice::PauseAll(false);
    }
    // Takes the clip by value and moves it in, so a caller may keep its own shared pointer;
    // nullptr gives a source without a clip.
    static AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip) {
        auto* go = GameObject::Create(name);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
};

TEST_F(AudioSourceTest, HeadlessRunsGetTheDummyDevice) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // The null test has to come first, because building a std::string from a null pointer is
    // undefined.
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "not a headless run";
    EXPECT_TRUE(AudioDevice::Open());
}

TEST_F(AudioSourceTest, LoadsTheGamesWavAndOggClips) {
    auto click = AudioClip::Load("audio/sfx/buttonClick.wav");
    auto music = AudioClip::Load("audio/music/idleSound.ogg");
    ASSERT_TRUE(click);
    ASSERT_TRUE(music);
    EXPECT_EQ(click->name, "buttonClick");
    EXPECT_EQ(click->path, "audio/sfx/buttonClick.wav");
    EXPECT_GT(click->length(), 0.02f);
    EXPECT_LT(click->length(), 1.0f);
    if (AudioDevice::IsOpen()) {
        EXPECT_GT(music->length(), 2.0f);
    }
    EXPECT_EQ(AudioClip::Load("audio/sfx/buttonClick.wav"), click);  // shared per path
    EXPECT_EQ(AudioClip::Load("audio/sfx/nothing_here.wav"), nullptr);
    EXPECT_TRUE(Debug::Contains("nothing_here.wav"));
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStart) {
    auto* s = Source("Music", AudioClip::CreateSilent("tune", 1.0f));
    s->Play();
    MainLoop::RunFor(0.6f);
    EXPECT_TRUE(s->isPlaying());
    s->Play();  // again, 0.6 s in: a full second from now
    MainLoop::RunFor(0.9f);
    // 1.5 s have passed since the first Play but 0.9 s since the second, so a source that merely
    // carried on would have ended by now.
    EXPECT_TRUE(s->isPlaying());
    // At 1.1 s after the second Play the one-second clip is over.
    MainLoop::RunFor(0.2f);
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(AudioDevice::Plays().size(), 2u);
    // The tolerance of 0.02 is slightly more than one 1/60 s frame.
    EXPECT_NEAR(AudioDevice::Plays()[1].time - AudioDevice::Plays()[0].time, 0.6, 0.02);
    EXPECT_EQ(s->playCount, 2);
    EXPECT_EQ(s->lastPlayedClip, "tune");
}

TEST_F(AudioSourceTest, RealClipRestartsOnTheDevice) {
    auto* s = Source("Click", AudioClip::Load("audio/sfx/coinsSound.wav"));
    s->Play();
    if (AudioDevice::IsOpen()) {
        EXPECT_FLOAT_EQ(s->deviceVolume(), 1.0f);
    }
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(AudioDevice::PlayCount("coinsSound"), 2);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // A device volume of -1 stands for having no channel. That holds after Stop with or without a
    // device, hence no IsOpen guard.
    EXPECT_FLOAT_EQ(s->deviceVolume(), -1.0f);
}

TEST_F(AudioSourceTest, MutedSourceKeepsPlayingUnheardAndUnmutes) {
    auto* s = Source("Music", AudioClip::Load("audio/music/idleSound.ogg"));
    s->loop = true;
    s->SetMute(true);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    ASSERT_EQ(AudioDevice::Plays().size(), 1u);
    // Muting does not suppress the play: it is logged with a flag and runs at volume 0.
    EXPECT_TRUE(AudioDevice::Plays()[0].muted);
    if (AudioDevice::IsOpen()) {
        EXPECT_FLOAT_EQ(s->deviceVolume(), 0.0f);
    }
    s->SetMute(false);
    EXPECT_TRUE(s->isPlaying());
    if (AudioDevice::IsOpen()) {
        EXPECT_FLOAT_EQ(s->deviceVolume(), 1.0f);
    }
    // A plain write to the field reaches the channel by the end of the frame.
    s->mute = true;
    MainLoop::Tick(1.0f / 60);
    if (AudioDevice::IsOpen()) {
        EXPECT_FLOAT_EQ(s->deviceVolume(), 0.0f);
    }
    EXPECT_EQ(AudioDevice::Plays().size(), 1u);  // unmuting does not play again
}

TEST_F(AudioSourceTest, OneShotsAreLoggedWithoutTouchingThePlayState) {
    auto* s = Source("Fx", nullptr);
    s->PlayOneShot(AudioClip::CreateSilent("sparkle", 0.5f));
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(AudioDevice::Plays().size(), 1u);
    EXPECT_TRUE(AudioDevice::Plays()[0].oneShot);
    EXPECT_EQ(AudioDevice::Plays()[0].source, "Fx");
    s->Play();  // no clip: nothing
    EXPECT_EQ(AudioDevice::Plays().size(), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndHidingStops) {
    auto* go = GameObject::Create("Idle");
    // Deactivating first leaves time to set clip, playOnAwake and loop before the source is
    // enabled.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = AudioClip::CreateSilent("idle", 10);
    s->playOnAwake = true;
    s->loop = true;
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->playCount, 1);
}

TEST_F(AudioSourceTest, PauseAllIsRemembered) {
    AudioDevice::PauseAll(true);
    EXPECT_TRUE(AudioDevice::IsPaused());
    auto* s = Source("Music", AudioClip::Load("audio/sfx/buttonClick.wav"));
    s->Play();
    EXPECT_EQ(AudioDevice::Plays().size(), 1u);
    AudioDevice::PauseAll(false);
    EXPECT_FALSE(AudioDevice::IsPaused());
}

TEST_F(AudioSourceTest, WithoutADeviceEverythingWorksSilently) {
    // Closing first makes the next Open a new attempt that has to use the bogus driver name.
    AudioDevice::Close();
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because a later setenv may invalidate the string getenv returned; afterwards old
    // serves just as a was-it-set flag.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_FALSE(AudioDevice::Open());  // tried once, logged once
    int warnings = 0;
    for (auto& line : Debug::Lines())
        if (line.find("No sound") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);

    auto clip = AudioClip::Load("audio/sfx/failSound.wav");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 0.1f);  // read from the WAV header
    auto* s = Source("Fail", clip);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(AudioDevice::PlayCount("failSound"), 1);
    EXPECT_FLOAT_EQ(s->deviceVolume(), -1.0f);

    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    // The variable is already restored here, so a later Open finds the former driver setting
    // again.
    AudioDevice::Close();
}

TEST(AudioTypes, RegistersTheSourceAndTheClipLoader) {
    RegisterAudioTypes();
    EXPECT_TRUE(Registry::HasType("AudioSource"));
    EXPECT_TRUE(AssetLoaders::Load<AudioClip>("audio/sfx/kissSound.wav"));
}

}  // namespace

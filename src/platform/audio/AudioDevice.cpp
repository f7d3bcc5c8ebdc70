#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AlsaMessages.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Object.h"

namespace platform {
namespace {

constexpr int kChannels = 32;
// The mixer runs at the format of the game's sounds: every clip is 22,050 Hz
// mono, and SDL_mixer keeps each clip decoded in the mixer's format, so at
// 44,100 Hz stereo every clip took four times its samples (16 MB for the
// sounds of a visit, where 4 MB hold the same). SDL converts the mixed
// stream to whatever the hardware takes. 512 frames keep the latency of
// 1,024 at twice the rate.
constexpr int kMixRate = 22050;
constexpr int kMixChannels = 1;
constexpr int kMixFrames = 512;
constexpr size_t kMaxPlays = 2000;

struct State {
    bool tried = false;
    bool open = false;
    bool paused = false;
    bool installed = false;
    long long nextToken = 0;
    std::vector<long long> tokens = std::vector<long long>(kChannels, 0);
    std::vector<PlayRecord> plays;
};
State& S() {
    static State s;
    return s;
}

// Maps 0..1 to SDL_mixer's 0..128 and clamps what lies outside: 0.5 gives 64, 1.7 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool Owns(int channel, long long token) {
    return S().open && channel >= 0 && channel < kChannels && S().tokens[channel] == token;
}

}  // namespace

bool AudioDevice::Open() {
    State& s = S();
    if (s.tried) return s.open;
    s.tried = true;
    AlsaMessages::RouteToLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No sound: the audio system did not start (") + SDL_GetError() + ")");
        return false;
    }
    // No changes allowed: a device of another format is converted to by SDL,
    // so that the clips stay in the mixer's format.
    if (Mix_OpenAudioDevice(kMixRate, MIX_DEFAULT_FORMAT, kMixChannels, kMixFrames, nullptr, 0) != 0) {
        Debug::LogWarning(std::string("No sound: no audio device could be opened (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    s.open = true;
    if (s.paused) Mix_Pause(-1);
    return true;
}

bool AudioDevice::IsOpen() { return S().open; }

void AudioDevice::Close() {
    State& s = S();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // nextToken is deliberately not reset: tokens handed out before closing can then never match a
    // channel after a reopening.
    s.open = false;
    s.tried = false;
    std::fill(s.tokens.begin(), s.tokens.end(), 0);
}

void AudioDevice::PauseAll(bool paused) {
    // Stored even without a device, because Start and Open consult it later.
    S().paused = paused;
    if (!S().open) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

bool AudioDevice::IsPaused() { return S().paused; }

const std::vector<PlayRecord>& AudioDevice::Plays() { return S().plays; }
void AudioDevice::ClearPlays() { S().plays.clear(); }

int AudioDevice::PlayCount(std::string_view clipName) {
    return static_cast<int>(std::count_if(S().plays.begin(), S().plays.end(),
                                          [&](const PlayRecord& r) { return r.clip == clipName; }));
}

void AudioDevice::Record(PlayRecord record) {
    auto& p = S().plays;
    // At 2000 entries the oldest 1000 go in one step, which saves shifting the whole log on every
    // play. PlayCount then covers only what is left.
    if (p.size() >= kMaxPlays) p.erase(p.begin(), p.begin() + kMaxPlays / 2);
    p.push_back(std::move(record));
}

int AudioDevice::Start(const AudioClip& clip, bool loop, float volume, long long& token) {
    token = 0;
    if (!Open() || !clip.chunk()) return -1;
    int channel = Mix_PlayChannel(-1, clip.chunk(), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        // Every channel busy: the game's sounds are short, so this is rare
        // and dropping the newest is the least surprising.
        return -1;
    }
    Mix_Volume(channel, MixVolume(volume));
    // Mix_Pause affects only channels already in use, so a sound started during a pause has to be
    // paused on its own. PauseAll(false) later sets it going.
    if (S().paused) Mix_Pause(channel);
    // Counts from 1, which leaves 0 to mean "no owner".
    token = ++S().nextToken;
    S().tokens[channel] = token;
    return channel;
}

void AudioDevice::Halt(int channel, long long token) {
    if (!Owns(channel, token)) return;
    Mix_HaltChannel(channel);
    S().tokens[channel] = 0;
}

void AudioDevice::SetVolume(int channel, long long token, float volume) {
    if (Owns(channel, token)) Mix_Volume(channel, MixVolume(volume));
}

bool AudioDevice::IsChannelPlaying(int channel, long long token) {
    // Mix_Playing also reports paused channels as playing, so a pause does not look like the end
    // of a sound.
    return Owns(channel, token) && Mix_Playing(channel) != 0;
}

float AudioDevice::ChannelVolume(int channel, long long token) {
    if (!Owns(channel, token)) return -1;
    // A volume of -1 only queries the channel; 64 comes back as 0.5.
    return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

void AudioDevice::Install() {
    // Every newly constructed source calls this, yet the hook must be added just once.
    if (S().installed) return;
    S().installed = true;
    // Plain writes to `mute` and `volume` reach the playing channels here.
    MainLoop::AddHook(FramePhase::AfterFrame, "AudioSync", [] {
        for (AudioSource* src : AudioSource::Playing()) src->SyncChannels();
    });
}

}  // namespace platform

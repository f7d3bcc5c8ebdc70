/*
 * Plays a component's main clip on one channel and any number of overlapping one-shots on others.
 * Whether the main clip is playing is decided by game time, not by the device, so game logic
 * behaves the same with or without sound. Channels are held as channel and token pairs, which
 * SyncChannels refreshes with the current volume and drops once they have finished.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
// Registry of all live sources, as raw pointers. Each constructor, the copying one included, adds
// itself and the destructor must remove itself, or Playing would follow a dangling pointer.
std::vector<AudioSource*>& All() {
    static std::vector<AudioSource*> all;
    return all;
}
}  // namespace

AudioSource::AudioSource() {
    // No per-frame update is needed, since the AudioSync hook calls SyncChannels.
    wantsUpdate = false;
    AudioDevice::Install();
    All().push_back(this);
}

// A copy plays nothing yet: channels belong to the original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      mute(other.mute),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      volume(other.volume) {
    All().push_back(this);
}

AudioSource::~AudioSource() {
    Stop();
    auto& a = All();
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
}

std::vector<AudioSource*> AudioSource::Playing() {
    std::vector<AudioSource*> out;
    for (AudioSource* s : All())
        if (s->channel_ >= 0 || !s->oneShots_.empty()) out.push_back(s);
    return out;
}

void AudioSource::Reflect(Fields& f) {
    f.Field("clip", clip);
    f.Field("mute", mute);
    f.Field("loop", loop);
    f.Field("playOnAwake", playOnAwake);
    f.Field("volume", volume);
}

// Called even when no channel was obtained, so the log shows what the game asked to play and not
// what was audible.
void AudioSource::Log(const AudioClip& c, bool oneShot) {
    ++playCount;
    lastPlayedClip = c.name;
    PlayRecord r;
    r.clip = c.name;
    r.path = c.path;
    r.source = gameObject() ? gameObject()->name : name;
    r.oneShot = oneShot;
    r.muted = mute;
    r.time = Time::timeAsDouble;
    AudioDevice::Record(std::move(r));
}

void AudioSource::Play() {
    // Stopping first makes a second Play restart the clip rather than layer it; with no clip set,
    // the source simply ends up stopped.
    Stop();
    if (!clip) return;
    playing_ = true;
    startedAt_ = Time::timeAsDouble;
    length_ = clip->length();
    // The channel may be -1 here; playing_ stays true and the clock carries on.
    channel_ = AudioDevice::Start(*clip, loop, EffectiveVolume(), token_);
    Log(*clip, false);
}

// Ends the main clip only; one-shots keep sounding until they finish or the source is disabled.
void AudioSource::Stop() {
    if (channel_ >= 0) AudioDevice::Halt(channel_, token_);
    channel_ = -1;
    token_ = 0;
    playing_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    long long token = 0;
    int ch = AudioDevice::Start(*oneShot, false, EffectiveVolume() * volumeScale, token);
    // The scale is kept so that later volume changes can be applied on top: an effective volume of
    // 0.8 with scale 0.5 plays at 0.4. playing_ is untouched, so isPlaying ignores one-shots.
    if (ch >= 0) oneShots_.push_back({ch, token, volumeScale});
    Log(*oneShot, true);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    // A 1.5 s clip started at time 10 plays until just before 11.5. A clip of unknown length (0)
    // is over at once unless it loops.
    return Time::timeAsDouble - startedAt_ < length_;
}

float AudioSource::deviceVolume() const { return AudioDevice::ChannelVolume(channel_, token_); }

void AudioSource::SetMute(bool value) {
    mute = value;
    // Applies the change right away instead of waiting for the end of the frame.
    SyncChannels();
}

void AudioSource::SetVolume(float value) {
    volume = value;
    SyncChannels();
}

void AudioSource::SyncChannels() {
    if (channel_ >= 0) {
        // While the device is paused no channel is given up, so that playback can resume under the
        // same token.
        if (AudioDevice::IsChannelPlaying(channel_, token_) || AudioDevice::IsPaused()) {
            AudioDevice::SetVolume(channel_, token_, EffectiveVolume());
        } else {
            channel_ = -1;  // finished on the device; isPlaying keeps to the clock
            token_ = 0;
        }
    }
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](const OneShot& o) {
                                       if (!AudioDevice::IsChannelPlaying(o.channel, o.token) && !AudioDevice::IsPaused())
                                           return true;
                                       AudioDevice::SetVolume(o.channel, o.token, EffectiveVolume() * o.scale);
                                       return false;
                                   }),
                    oneShots_.end());
}

// Runs on every enabling, so switching the object off and on again starts the clip from the
// beginning.
void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    for (auto& o : oneShots_) AudioDevice::Halt(o.channel, o.token);
    oneShots_.clear();
}

// Repeating the cleanup after an earlier OnDisable is harmless: the channel is already -1 and the
// one-shot list empty.
void AudioSource::OnDestroy() { OnDisable(); }

}  // namespace platform

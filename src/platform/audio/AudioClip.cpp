/*
 * Loads sound files into shared clips, decoded when a device is open and otherwise carrying just
 * their metadata. Load looks in a per-path cache, then finds the file, decodes it through
 * SDL_mixer and works out its length, which AudioSource uses to tell how long a clip plays.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Debug.h"
#include "platform/data/Resources.h"

namespace platform {
namespace {

// Holds weak pointers, so the cache keeps no clip alive. An expired entry stays in the map until
// the next load of that path overwrites it.
std::map<std::string, std::weak_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::weak_ptr<AudioClip>> c;
    return c;
}

// Length of a WAV file without a device: SDL parses WAV on its own.
float WavLength(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buf, &len)) return 0;
    SDL_FreeWAV(buf);
    // One frame is a sample for every channel: 16-bit stereo has 4 bytes, so 176400 bytes at 44100
    // Hz last 1 second. The zero checks below avoid a division by zero.
    int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    return frameBytes > 0 && spec.freq > 0 ? static_cast<float>(len) / frameBytes / spec.freq : 0.0f;
}

// Mix_LoadWAV converts samples to the device's format, so the length must be computed from the
// device's spec and not from the file's own.
float ChunkLength(const Mix_Chunk* chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels)) return 0;
    int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return frameBytes > 0 && freq > 0 ? static_cast<float>(chunk->alen) / frameBytes / freq : 0.0f;
}

}  // namespace

AudioClip::~AudioClip() {
    if (chunk_ && AudioDevice::IsOpen()) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    std::string key(path);
    if (auto it = Cache().find(key); it != Cache().end())
        if (auto live = it->second.lock()) return live;

    std::filesystem::path file = Resources::AssetPath(path);
    std::error_code ec;
    // The error_code overload reports a filesystem error as false instead of throwing.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        Debug::LogError("Audio clip not found: " + key);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->path = key;
    clip->name = file.stem().string();
    if (AudioDevice::Open()) {
        clip->chunk_ = Mix_LoadWAV(file.string().c_str());
        if (!clip->chunk_) {
            Debug::LogError("Audio clip '" + key + "' cannot be decoded: " + Mix_GetError());
            return nullptr;
        }
        clip->length_ = ChunkLength(clip->chunk_);
    } else if (file.extension() == ".wav") {
        clip->length_ = WavLength(file);
    }
    // Reached on success only, so a path that failed is tried again on the next call.
    Cache()[key] = clip;
    return clip;
}

// The clip has no samples and no path and stays out of the cache. A source playing it still counts
// as playing for lengthSeconds.
std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length_ = lengthSeconds;
    return clip;
}

}  // namespace platform

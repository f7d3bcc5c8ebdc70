#pragma once
// AudioClip: a sound decoded into memory (WAV or OGG through SDL_mixer).
// Music is a clip too: the one loop the game has is short enough to keep
// decoded, and one kind of clip keeps mute, stop and one-shots uniform.
//
// When no audio device could be opened the clip keeps its name, path and
// (for WAV files) its length, so that everything that plays it still works,
// silently.
#include <memory>
#include <string_view>

#include "platform/core/Asset.h"

struct Mix_Chunk;

namespace platform {

class AudioClip : public Asset {
public:
    AudioClip() = default;
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Loads assets/<path> ("audio/sfx/buttonClick.wav"); null and an error
    // line when the file is missing or cannot be decoded. Shared per path.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // A silent clip of the given length, for tests and placeholders.
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, float lengthSeconds);

    float length() const { return length_; }  // seconds; 0 when unknown
    // The decoded samples, or nullptr when there is no device.
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_ = nullptr;
    float length_ = 0;
};

}  // namespace platform

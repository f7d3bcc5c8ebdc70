#pragma once
// PNG files written by our own few lines over zlib, so that the compression
// level can be chosen: screenshots of scripted plays are written at the
// fastest level (encoding them at SDL_image's default was a third of a
// whole scripted visit), pictures the player keeps at the default one.
#include <cstdint>
#include <vector>

namespace platform {

class Texture2D;

class PngEncoder {
public:
    static constexpr int kFastest = 1;
    static constexpr int kDefault = 6;
    // RGBA32 and RGB24 pictures (float ones are quantised first); the rows
    // are written top row first, as PNG has them. Empty on failure.
    static std::vector<uint8_t> Encode(const Texture2D& picture, int level = kDefault);
};

}  // namespace platform

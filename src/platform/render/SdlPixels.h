#pragma once
// Conversions between SDL surfaces (rows top down) and Texture2D (rows
// bottom up). Internal to the renderer.
#include <SDL2/SDL.h>

#include <memory>

#include "platform/render/Texture2D.h"

namespace platform::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Any surface to a new texture of `format` (RGBA32 or RGB24).
std::shared_ptr<Texture2D> TextureFromSurface(SDL_Surface* surface, TextureFormat format = TextureFormat::RGBA32);
// A new RGBA32 (ABGR8888 in SDL's naming) or RGB24 surface holding the
// texture's pixels in SDL's top-down order.
SurfacePtr SurfaceFromTexture(const Texture2D& texture);

}  // namespace platform::sdl

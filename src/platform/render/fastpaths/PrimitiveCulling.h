#pragma once
// Primitive culling for the software renderer: which of a triangle list's
// primitives, paired exactly as SDL's software renderer pairs them, can reach
// the visible part of the target, and how far a big textured triangle can be
// trimmed to where it samples visible texels. Every pixel left drawn is the
// one SDL would have drawn (RenderSettings::cullHiddenPrimitives).
#include <SDL2/SDL.h>

#include <utility>
#include <vector>

namespace platform {

// Whether SDL pairs triangle `k` with the pending triangle `prev` into one blit.
bool SdlPairsAsRectangle(const SDL_Vertex* v, const int prev[3], const int k[3]);
// The primitives (first index, index count: 6 for a pair SDL blits, 3 for a
// triangle) that can reach `visible` (SDL coordinates), in their order.
void VisiblePrimitives(const SDL_Vertex* v, const int* indices, int ni, const SDL_Rect& visible,
                       std::vector<std::pair<int, int>>& out);

enum class Trim { Whole, Nothing, Part };
// Whether triangle `k` can be drawn whole, not at all, or inside `box` only
// (target pixels where it can sample `content`, the texture's visible box).
Trim TrimToContent(const SDL_Vertex* v, const int* k, float texW, float texH, const SDL_FRect& content,
                   const SDL_Rect& visible, SDL_Rect& box);

}  // namespace platform

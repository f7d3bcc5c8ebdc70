#pragma once
// Sprite: a rectangle of a texture with a pivot, shown by images and sprite
// renderers. pixelsPerUnit relates its pixels to world units.
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Texture2D.h"

namespace platform {

// Nine-slice borders in sprite pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
    bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    Rect rect;                     // texture pixels, origin bottom left
    Vector2 pivot{0.5f, 0.5f};     // normalised inside rect
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;

    // The whole texture when `rect` is empty.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    // The rect in texture coordinates (0..1, v up).
    Rect uvRect() const;
    Vector2 size() const { return {rect.width, rect.height}; }
    // Size in world units.
    Vector2 worldSize() const { return size() / pixelsPerUnit; }
};

}  // namespace platform

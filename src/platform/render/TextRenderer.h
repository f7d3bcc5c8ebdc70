#pragma once
// Text labels: UTF-8 laid out inside a rectangle (alignment, wrapping at
// spaces or, for Chinese, between characters; optional best fit) and
// rendered once into a texture that is cached until something that changes
// its look changes. The colour's alpha is not baked in: draw the texture with
// the label's alpha as tint (TextImage::tint does that).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Font.h"
#include "platform/render/Texture2D.h"

namespace platform {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextSettings {
    std::string text;
    int fontSize = 14;                  // pixels
    Color color = Color::black();
    float width = 0, height = 0;        // the label's rectangle, pixels (0: unbounded)
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;                   // wrap lines at the rectangle's width
    bool truncate = false;              // drop lines that do not fit the height
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1.0f;
    int outlineWidth = 0;               // pixels around the glyphs, in outlineColor
    Color outlineColor = Color::black();
    bool bestFit = false;               // shrink the size (down to minSize) until the text fits
    int minSize = 10;
    int maxSize = 40;                   // best fit starts here
    std::string fontPath;               // empty: Font::DefaultPath()

    bool operator==(const TextSettings&) const = default;
};

struct TextImage {
    std::shared_ptr<Texture2D> texture;  // nullptr when nothing shows
    // The texture's lower-left corner relative to the rectangle's lower-left
    // corner, in pixels (negative when text overflows to the left or below).
    Vector2 offset;
    Vector2 size;                        // texture size in pixels
    int fontSize = 0;                    // the size used (best fit may shrink it)
    int lineCount = 0;
    Vector2 preferredSize;               // the laid-out text's width and height
    Color tint = Color::white();         // draw the texture with this (the label's alpha)
};

class TextRenderer {
public:
    // Cached: the same settings give the same image without rendering again.
    static std::shared_ptr<const TextImage> Render(const TextSettings& settings);
    // Layout only: lines as they would be drawn, and the size they take.
    static std::vector<std::string> Lines(const TextSettings& settings, Vector2* size = nullptr);
    static void ClearCache();
    static size_t cacheSize();
    static size_t cacheBytes();  // pixels of the cached images, 4 bytes each
    static int renderCount();  // images actually rendered (for tests and stats)
};

}  // namespace platform

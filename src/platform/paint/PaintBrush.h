#pragma once
// PaintBrush: what one dab of the texture painter writes. Sizes are in
// texture pixels of the drawing texture; the brush is an ellipse of
// width x height centred on the painted texture coordinate.
#include <memory>
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/render/Texture2D.h"

namespace platform {

enum class BrushShape { Circle };

template <>
struct EnumNames<BrushShape> {
    static constexpr std::string_view names[] = {"Circle"};
};

struct PaintBrush {
    BrushShape shape = BrushShape::Circle;
    int width = 10;
    int height = 10;
    // Painted where there is no pattern. Its alpha only matters with
    // useBrushAlpha (coverage) and for what a plain dab writes into alpha.
    Color color = Color::white();
    // Optional: a picture the size of the drawing texture (other sizes are
    // sampled at the same texture coordinate). Each painted texel takes the
    // pattern's texel at the same place, so rubbing reveals the picture.
    std::shared_ptr<Texture2D> pattern;

    // Adds the brush colour to what is there (clamped) instead of replacing it.
    bool additiveColors = false;
    // Off: texels that are black in the picture the drawing texture was
    // copied from (outlines of the artwork) are never painted.
    bool canDrawOnBlack = false;
    // Paints only where the drawing mask's alpha is exactly 0 (the region).
    // This is the vector brush's "uses lock masks" switch.
    bool confinedToMask = false;
    // Soft brush: coverage falls from full at half the radius to nothing at
    // the rim, times the source alpha, and the result is blended over what
    // is there. Off: a hard brush that writes the source texel as it is.
    bool useBrushAlpha = false;

    void Reflect(Fields& f) {
        f.Field("shape", shape);
        f.Field("width", width);
        f.Field("height", height);
        f.Field("color", color);
        f.Field("pattern", pattern);
        f.Field("additiveColors", additiveColors);
        f.Field("canDrawOnBlack", canDrawOnBlack);
        f.Field("confinedToMask", confinedToMask);
        f.Field("useBrushAlpha", useBrushAlpha);
    }
};

}  // namespace platform

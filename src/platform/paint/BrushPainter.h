#pragma once
// BrushPainter: the pixel work of the texture painter, on an RGBA32 texture's
// own storage. A painting step sweeps the brush ellipse along a segment in
// texture pixels (a dab is a segment of length zero): every texel whose
// centre lies within the ellipse around some point of the segment is
// written once, with the largest coverage it gets. So a fast stroke leaves
// no gaps and a soft brush does not darken where successive dabs overlap.
//
// Coordinates are continuous texture pixels: texel (x, y) spans x..x+1,
// y..y+1 (rows bottom-up, as Texture2D keeps them); texture coordinate
// (u, v) is the point (u * width, v * height).
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/TexelView.h"
#include "platform/render/Texture2D.h"

namespace platform {

class AreaLock;

// What a step reads besides the brush; any of them may be absent.
struct PaintContext {
    const TexelView* mask = nullptr;      // region: alpha exactly 0 (used by confinedToMask)
    const TexelView* pattern = nullptr;   // the brush's pattern, if it has one
    const TexelView* baseline = nullptr;  // picture the drawing texture was copied from (black test)
    int blackThreshold = 0;               // black: alpha > 0 and red, green, blue all <= this
    const AreaLock* lock = nullptr;       // only texels of the locked region (when locked)
};

class BrushPainter {
public:
    // Sweeps `brush` from `from` to `to` (texture pixels) over `target`
    // (RGBA32; other formats are left alone). Returns the rectangle of the
    // texels written (empty when none). Does not Apply.
    static RectInt Sweep(Texture2D& target, const PaintBrush& brush, Vector2 from, Vector2 to,
                         const PaintContext& context);

    // A rectangle holding every texel Sweep(brush, from, to) may write (not
    // clipped to the texture; a texel of margin on each side).
    static RectInt Reach(const PaintBrush& brush, Vector2 from, Vector2 to);

    // Whether the brush's switches allow painting texel (x, y) at all (mask
    // region, black outlines); the area lock is not part of this.
    static bool TexelOpen(const PaintBrush& brush, const PaintContext& context, int x, int y, int width,
                          int height);

    // One texel: `source` over `dest` with coverage k (0..1; 1 for a hard
    // brush), by the brush's switches.
    static Color32 Blend(Color32 dest, Color32 source, float k, bool additive, bool soft);

    // Coverage of a soft brush at normalised distance d from the stroke
    // (0 on it, 1 at the rim): full up to half the radius, then linear to 0.
    static float SoftEdge(float d) { return d <= 0.5f ? 1.0f : (d >= 1.0f ? 0.0f : 2.0f * (1.0f - d)); }
};

}  // namespace platform

/*
 * Start finds the mask's first zero-alpha pixel, blends textureThatsFitsIn into textureToFitIn
 * from that index and writes the result as a PNG. A step that fails logs a message and stops the
 * rest. The index found in the mask is used directly in the large picture, so the two need the
 * same width for the position to match.
 */
#include "photo/TexCombiner.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture2D.h"

using namespace platform;

void TexCombiner::Reflect(Fields& f) {
    f.Field("mask", mask);
    f.Field("textureThatsFitsIn", textureThatsFitsIn);
    f.Field("textureToFitIn", textureToFitIn);
}

std::string TexCombiner::OutputPath() { return Application::persistentDataPath() + kFileName; }

int TexCombiner::FirstTransparent(const Texture2D& m) {
    const std::vector<Color> pixels = m.GetPixels();
    for (size_t i = 0; i < pixels.size(); ++i)
        if (pixels[i].a == 0.0f) return static_cast<int>(i);
    return -1;
}

bool TexCombiner::Combine(const Texture2D& small, Texture2D& large, int offset) {
    const int W = large.width(), H = large.height(), w = small.width(), h = small.height();
    // With W = 10, offset 27 means column 7 of row 2, so a small picture up to 3 pixels wide fits.
    if (offset < 0 || W <= 0) return false;
    // It has to fit without running over the right edge into the next row.
    if (offset % W + w > W || offset / W + h > H) return false;
    const std::vector<Color> s = small.GetPixels();
    std::vector<Color> d = large.GetPixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color& S = s[static_cast<size_t>(y * w + x)];
            Color& D = d[static_cast<size_t>(offset + x + y * W)];
            // With S.a = 0.25 the result is a quarter small picture and three quarters large.
            const float keep = 1.0f - S.a;
            D = Color{S.r * S.a + D.r * keep, S.g * S.a + D.g * keep, S.b * S.a + D.b * keep, 1.0f};
        }
    }
    large.SetPixels(d);
    large.Apply();
    return true;
}

void TexCombiner::Start() {
    if (!mask || !textureThatsFitsIn || !textureToFitIn) {
        Debug::LogWarning("TexCombiner: a picture is missing; nothing is combined.");
        return;
    }
    const int offset = FirstTransparent(*mask);
    if (offset < 0 || !Combine(*textureThatsFitsIn, *textureToFitIn, offset)) {
        Debug::LogWarning("TexCombiner: the picture does not fit where the mask says; nothing is written.");
        return;
    }
    // Combine has changed textureToFitIn itself by now, so it keeps the blend even if writing
    // fails.
    const std::string path = OutputPath();
    if (!ImageCodec::WriteFile(path, textureToFitIn->EncodeToPNG())) {
        Debug::LogError("TexCombiner: cannot write " + path);
        return;
    }
    Debug::Log(path);
}

/*
 * Runs a filter over a whole picture, on the raw bytes where the texture offers them and otherwise
 * through float colours.
 */
#include "photo/Filter.h"

#include <array>

#include "platform/render/Texture2D.h"

using namespace platform;

const float* Filter::ByteTable() {
    // Built on first use and then shared by all filters; C++ makes this initialisation
    // thread-safe.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return t;
    }();
    return table.data();
}

std::shared_ptr<Texture2D> Filter::Execute(std::shared_ptr<Texture2D> picture) const {
    if (!picture) return picture;
    // A null from Raw32 selects the slower path, which filters a local vector and must write it
    // back with SetPixels.
    if (Color32* raw = picture->Raw32()) {
        Execute32(raw, static_cast<size_t>(picture->width()) * picture->height());
    } else {
        std::vector<Color> pixels = picture->GetPixels();
        for (Color& c : pixels) c = Filtered(c);
        picture->SetPixels(pixels);
    }
    picture->Apply();
    return picture;
}

void Filter::Execute32(Color32* pixels, size_t count) const {
    ForEachPixel32(pixels, count, [this](Color c) { return Filtered(c); });
}

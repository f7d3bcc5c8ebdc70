#pragma once
// Compositing utility: puts a small picture into a large one where a mask
// has its first fully transparent pixel, blending by the small picture's
// alpha, and writes the result as a PNG under the data path. It acts once,
// when its scene starts.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Texture2D;
}

class TexCombiner : public platform::Component {
public:
    CS_COMPONENT(TexCombiner)
    TexCombiner() { wantsUpdate = false; }

    std::shared_ptr<platform::Texture2D> mask;
    std::shared_ptr<platform::Texture2D> textureThatsFitsIn;
    std::shared_ptr<platform::Texture2D> textureToFitIn;
    std::vector<float> wrongalpha;

    static constexpr const char* kFileName = "/testKombinovana.png";

    void Reflect(platform::Fields& f) override;
    void Start() override;

    // The index (rows from the bottom) of the first pixel whose alpha is
    // exactly 0, or -1.
    static int FirstTransparent(const platform::Texture2D& mask);
    // Blends `small` into `large` with its bottom-left pixel at index `offset`.
    // False (and nothing changed) when it does not fit there.
    static bool Combine(const platform::Texture2D& small, platform::Texture2D& large, int offset);
    // The file the result goes to.
    static std::string OutputPath();
};

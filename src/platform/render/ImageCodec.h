#pragma once
// Picture files to and from Texture2D: PNG (and whatever else SDL_image
// reads) decoded into the bottom-up row order, SVG rasterised at a requested
// size, PNG encoding. Files are read whole; nothing here keeps state.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"

namespace platform {

class ImageCodec {
public:
    // nullptr (and a log line) when the bytes are not a picture.
    static std::shared_ptr<Texture2D> Decode(const uint8_t* data, size_t size,
                                             TextureFormat format = TextureFormat::RGBA32);
    // Rasterises SVG text so that it fits width x height (aspect kept,
    // centred in that box when the aspect differs). A zero width or height
    // follows from the other and the picture's own aspect; both zero: the
    // picture's own size.
    static std::shared_ptr<Texture2D> RasterizeSVG(const uint8_t* data, size_t size, int width, int height);
    // The natural size of an SVG (its width/height or viewBox); {0, 0} if unknown.
    static std::pair<int, int> SvgNaturalSize(const uint8_t* data, size_t size);

    // `level` is zlib's, 1 (fastest) to 9; screenshots take the fastest.
    static std::vector<uint8_t> EncodePNG(const Texture2D& texture, int level = 6);

    static bool ReadFile(const std::string& path, std::vector<uint8_t>& out);
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace platform

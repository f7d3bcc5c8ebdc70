#include "platform/render/PngEncoder.h"

#include <zlib.h>

#include <cstring>

#include "platform/render/Texture2D.h"

namespace platform {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                          static_cast<uint8_t>(v)};
    out.insert(out.end(), b, b + 4);
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    Put32(out, static_cast<uint32_t>(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    Put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

// One row with the "sub" filter (each byte less the same channel of the
// pixel before): cheap, and it takes most of the flat colour out of UI art.
void FilterRow(const uint8_t* row, size_t bytes, int bpp, uint8_t* out) {
    out[0] = 1;
    std::memcpy(out + 1, row, static_cast<size_t>(bpp));
    for (size_t i = static_cast<size_t>(bpp); i < bytes; ++i) out[1 + i] = static_cast<uint8_t>(row[i] - row[i - bpp]);
}

}  // namespace

std::vector<uint8_t> PngEncoder::Encode(const Texture2D& picture, int level) {
    const Texture2D* src = &picture;
    Texture2D quantised;
    if (picture.format() == TextureFormat::RGBAFloat) {
        quantised = Texture2D(picture.width(), picture.height(), TextureFormat::RGBA32);
        quantised.SetPixels(picture.GetPixels());
        src = &quantised;
    }
    const int w = src->width(), h = src->height();
    if (w <= 0 || h <= 0) return {};
    const bool rgb = src->format() == TextureFormat::RGB24;
    const int bpp = rgb ? 3 : 4;
    const size_t rowBytes = static_cast<size_t>(w) * bpp;

    z_stream z{};
    if (deflateInit(&z, level) != Z_OK) return {};
    // The compressed stream grows in steps as it comes (a buffer of the
    // worst case was as large as the picture itself).
    std::vector<uint8_t> idat;
    std::vector<uint8_t> row(rowBytes + 1);
    uint8_t chunk[1 << 16];
    int ret = Z_OK;
    for (int y = 0; y < h && ret == Z_OK; ++y) {
        // Texture rows go bottom up; PNG rows top down.
        FilterRow(src->bytes() + rowBytes * static_cast<size_t>(h - 1 - y), rowBytes, bpp, row.data());
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == h ? Z_FINISH : Z_NO_FLUSH;
        bool more = true;
        while (more) {
            z.next_out = chunk;
            z.avail_out = sizeof chunk;
            ret = deflate(&z, flush);
            if (ret == Z_BUF_ERROR) ret = Z_OK;  // nothing to do this time: not a failure
            idat.insert(idat.end(), chunk, chunk + (sizeof chunk - z.avail_out));
            // Until the row is taken (and the output drained); the last row until the stream ends.
            more = ret == Z_OK && (flush == Z_FINISH || z.avail_in > 0 || z.avail_out == 0);
        }
    }
    const bool ok = ret == Z_STREAM_END;
    const size_t compressed = idat.size();
    deflateEnd(&z);
    if (!ok) return {};

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.reserve(compressed + 64);
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(w));
    Put32(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {8, static_cast<uint8_t>(rgb ? 2 : 6), 0, 0, 0});  // 8 bits, RGB or RGBA
    Chunk(out, "IHDR", header.data(), header.size());
    Chunk(out, "IDAT", idat.data(), compressed);
    Chunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace platform

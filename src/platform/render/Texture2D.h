#pragma once
// Texture2D: a picture whose pixels live on the CPU, rows from the BOTTOM row
// up (row 0 is the bottom row, index = y * width + x), as the game's pixel
// algorithms (stamps, filters, anchors of masks) expect. Apply() tells the
// renderer to re-upload; it uploads lazily, and only the rows that changed
// when the changes came through SetPixel(s) or Apply(x, y, w, h).
//
// Float colours are quantised exactly: byte = round(clamp01(v) * 255).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

enum class TextureFormat { RGBA32, RGB24, RGBAFloat };

// An integer rectangle in texture pixels, origin bottom left.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectInt&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    RectInt Union(const RectInt& o) const;
    RectInt Intersect(const RectInt& o) const;
};

class Texture2D : public Texture {
public:
    Texture2D() : Texture2D(0, 0) {}
    // `mipChain` is accepted for the engine's usual signature; no mip levels are kept.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return BytesPerPixel(format_); }
    static int BytesPerPixel(TextureFormat f) { return f == TextureFormat::RGB24 ? 3 : f == TextureFormat::RGBA32 ? 4 : 16; }

    // A picture whose every byte the caller writes before anything reads it
    // (a cache entry read in, a decoder's rows copied): its pixels are not
    // cleared first, 4 MB of writing for a 1024 x 1024 picture that the
    // caller then writes again. Everything else starts transparent black.
    static std::shared_ptr<Texture2D> ForOverwrite(int width, int height, TextureFormat format);

    // New size and format; the content becomes transparent black.
    void Reinitialize(int width, int height, TextureFormat format);
    void Reinitialize(int width, int height) { Reinitialize(width, height, format_); }

    // Out-of-range reads follow wrapMode; out-of-range writes are ignored.
    // RGB24 reads have alpha 1.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // u, v in 0..1 (v = 0 the bottom), bilinear between pixel centres.
    Color GetPixelBilinear(float u, float v) const;

    // All pixels, bottom row first, left to right.
    std::vector<Color> GetPixels() const;
    // A block of pixels (blockWidth x blockHeight at x, y), in the same order.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // `colors` must hold width * height entries (anything else is refused).
    bool SetPixels(const std::vector<Color>& colors);
    bool SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const;
    bool SetPixels32(const std::vector<Color32>& colors);

    // Fast access. Raw32() is the RGBA32 pixel array (nullptr for other
    // formats); bytes() is the storage of any format. Writing through them
    // is not tracked: Apply() then uploads the whole texture, or tell it the
    // area with Apply(x, y, w, h).
    Color32* Raw32();
    const Color32* Raw32() const;
    uint8_t* bytes();
    const uint8_t* bytes() const {
        EnsurePixels();
        return data_.data();
    }
    size_t byteSize() const { return static_cast<size_t>(width_) * height_ * bytesPerPixel(); }
    // Float storage (RGBAFloat only), four floats per pixel.
    float* RawFloat();

    // Fills every pixel with one colour.
    void Fill(const Color& c);

    // Marks the changes since the last Apply for upload.
    void Apply();
    // Marks one area (in addition to the tracked SetPixel changes).
    void Apply(int x, int y, int blockWidth, int blockHeight);

    // Copies a rectangle of the active render target (RenderTexture::active,
    // else the screen) into this texture at (destX, destY). `source` is in
    // target pixels, origin bottom left. Parts outside either are skipped.
    void ReadPixels(const Rect& source, int destX, int destY);

    // PNG of the current pixels (top row first in the file, as PNG stores it).
    std::vector<uint8_t> EncodeToPNG() const;
    // Replaces size and content from PNG (or other SDL_image) bytes. RGB24
    // and RGBA32 textures keep their format, float ones become RGBA32.
    bool LoadImage(const std::vector<uint8_t>& bytes);

    std::shared_ptr<Texture2D> Clone() const { return std::make_shared<Texture2D>(*this); }

    // The SVG this picture was rasterised from, if any. While the pixels are
    // unchanged since then (vectorVersion == version()), the renderer
    // rasterises it again at the size it is drawn at instead of scaling.
    std::shared_ptr<const std::vector<uint8_t>> vectorSource;
    uint64_t vectorVersion = 0;

    // How to make these pixels again (a picture loaded from a file). While
    // they are unchanged since (version() == remakeVersion, nothing written
    // through a pointer), ReleasePixels lets them go and the next read of
    // any kind makes them again: the renderer does it once it holds its own
    // copy, so a drawn picture is kept once, not twice. Not copied with the
    // picture.
    std::function<std::shared_ptr<Texture2D>()> remake;
    uint64_t remakeVersion = 0;
    // True if the pixels went.
    bool ReleasePixels() const;
    bool pixelsReleased() const { return released_; }

    // ---- for the renderer ----
    // Bumped by every Apply(); an uploaded copy is current when it matches.
    uint64_t version() const { return version_; }
    // Area changed since the backend last took it (empty: nothing), and
    // whether the content changed so much that all of it must go up.
    RectInt TakeUploadArea() const;
    const RectInt& uploadArea() const { return uploadArea_; }

private:
    // Callers of the pixel helpers below have made sure the pixels are there.
    uint8_t* PixelPtr(int x, int y) { return data_.data() + (static_cast<size_t>(y) * width_ + x) * bytesPerPixel(); }
    const uint8_t* PixelPtr(int x, int y) const {
        return data_.data() + (static_cast<size_t>(y) * width_ + x) * bytesPerPixel();
    }
    void EnsurePixels() const {
        if (released_) Remake();
    }
    // New size and format, the pixels cleared or (ForOverwrite) left for the caller to write.
    void Allocate(int width, int height, TextureFormat format, bool clear);
    void Remake() const;
    Color ReadAt(int x, int y) const;
    void WriteAt(int x, int y, const Color& c);
    void Touch(int x, int y, int w, int h);
    void TouchAll() { rawTouched_ = true; }

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    // Growing the bytes leaves them as they are (no zero-fill): every path
    // that sizes them clears them on purpose (assign) or is ForOverwrite.
    template <class T>
    struct UnclearedAllocator : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = UnclearedAllocator<U>;
        };
        UnclearedAllocator() = default;
        template <class U>
        UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
        template <class U>
        void construct(U* p) noexcept {
            ::new (static_cast<void*>(p)) U;
        }
        template <class U, class... Args>
        void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    using PixelBytes = std::vector<uint8_t, UnclearedAllocator<uint8_t>>;

    mutable PixelBytes data_;  // empty while released
    mutable bool released_ = false;
    RectInt pending_;       // SetPixel changes since the last Apply
    bool rawTouched_ = false;
    mutable RectInt uploadArea_;  // applied changes the backend has not taken yet
    uint64_t version_ = 1;
};

}  // namespace platform

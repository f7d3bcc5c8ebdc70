/*
 * Keeps a picture's bytes and tracks which part of them the renderer still has to take. SetPixel,
 * SetPixels and Fill grow pending_, while handing out a writable pointer only sets rawTouched_.
 * Apply turns either into uploadArea_ and bumps version_; TakeUploadArea then hands that area over
 * and empties it. ReleasePixels can drop the bytes of an unchanged picture that has a remake
 * function, so data_ may be empty at any call and has to go through EnsurePixels before it is read
 * or written.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Debug.h"
#include "platform/render/ImageCodec.h"

namespace platform {
namespace {
// Clamping comes before the cast, or 1.2 would give 306 and wrap to 50. Halves round up: 0.5 is
// 127.5 and becomes 128.
inline uint8_t Quantise(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
// Needs size > 0, which GetPixel checks first. The remainder of a negative number is negative in
// C++, so with size 4 Repeat takes -1 to -1 and then to 3; Clamp takes -1 to 0 and 4 to 3.
inline int WrapCoord(int v, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) {
        int m = v % size;
        return m < 0 ? m + size : m;
    }
    return std::clamp(v, 0, size - 1);
}
}  // namespace

// The smallest rectangle around both, gaps included. Empty ones are passed over, otherwise {10,
// 10, 2, 2} joined with {} would stretch to the origin as {0, 0, 12, 12}.
RectInt RectInt::Union(const RectInt& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(xMax(), o.xMax()), y1 = std::max(yMax(), o.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

RectInt RectInt::Intersect(const RectInt& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    // Rectangles that only touch share no pixel. The result is then all zeros, never a negative
    // size.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/) {
    Reinitialize(width, height, format);
}

Texture2D::Texture2D(const Texture2D& other)
    : Texture(other), width_(other.width_), height_(other.height_), format_(other.format_) {
    // A released source has an empty data_, so its pixels must be back before they are copied.
    other.EnsurePixels();
    data_ = other.data_;
    uploadArea_ = {0, 0, width_, height_};
}

Texture2D& Texture2D::operator=(const Texture2D& other) {
    if (this == &other) return *this;
    Texture::operator=(other);
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    other.EnsurePixels();
    data_ = other.data_;
    released_ = false;
    remake = nullptr;
    pending_ = {};
    rawTouched_ = false;
    // Texture::operator= dropped the backend's copy, so all of the picture has to go up again.
    uploadArea_ = {0, 0, width_, height_};
    // Counts on from this texture's own version instead of taking the other's, so that a version
    // remembered from before does not match the new content.
    ++version_;
    return *this;
}

std::shared_ptr<Texture2D> Texture2D::ForOverwrite(int width, int height, TextureFormat format) {
    // Starts at 0 x 0 so that the constructor, which clears, has nothing to clear.
    auto picture = std::make_shared<Texture2D>(0, 0, format);
    picture->Allocate(width, height, format, false);
    return picture;
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format) { Allocate(width, height, format, true); }

void Texture2D::Allocate(int width, int height, TextureFormat format, bool clear) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    format_ = format;
    // The cast comes first so that the product is computed in size_t and not in int, which large
    // pictures would overflow.
    const size_t size = static_cast<size_t>(width_) * height_ * BytesPerPixel(format);
    // resize leaves added bytes unset because of UnclearedAllocator; assign writes every byte.
    if (clear)
        data_.assign(size, 0);
    else
        data_.resize(size);
    released_ = false;
    // The old source describes the old content; kept, it could bring that back after a release.
    remake = nullptr;
    pending_ = {};
    rawTouched_ = false;
    uploadArea_ = {0, 0, width_, height_};
    ++version_;
}

Color Texture2D::ReadAt(int x, int y) const {
    // Has to come before PixelPtr, which points into data_. Neither checks x and y: callers pass
    // coordinates inside the picture.
    EnsurePixels();
    const uint8_t* p = PixelPtr(x, y);
    switch (format_) {
        case TextureFormat::RGBA32: return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        case TextureFormat::RGB24: return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
        case TextureFormat::RGBAFloat: {
            Color c;
            std::memcpy(&c, p, sizeof(Color));
            return c;
        }
    }
    return {};
}

void Texture2D::WriteAt(int x, int y, const Color& c) {
    EnsurePixels();
    uint8_t* p = PixelPtr(x, y);
    switch (format_) {
        case TextureFormat::RGBA32:
            p[0] = Quantise(c.r), p[1] = Quantise(c.g), p[2] = Quantise(c.b), p[3] = Quantise(c.a);
            break;
        case TextureFormat::RGB24: p[0] = Quantise(c.r), p[1] = Quantise(c.g), p[2] = Quantise(c.b); break;
        case TextureFormat::RGBAFloat: std::memcpy(p, &c, sizeof(Color)); break;
    }
}

// Keeps one bounding box, so writes at (0, 0) and (99, 99) mark 100 x 100 pixels. A box that is
// not empty also stops ReleasePixels from dropping writes not yet applied.
void Texture2D::Touch(int x, int y, int w, int h) { pending_ = pending_.Union({x, y, w, h}); }

Color Texture2D::GetPixel(int x, int y) const {
    if (width_ == 0 || height_ == 0) return {};
    return ReadAt(WrapCoord(x, width_, wrapMode), WrapCoord(y, height_, wrapMode));
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    WriteAt(x, y, c);
    Touch(x, y, 1, 1);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0) return {};
    // Pixel centres lie at half steps. With width 4, u = 0.5 gives fx = 1.5: columns 1 and 2 in
    // equal parts. u = 0 gives -0.5, which floor takes to column -1, and GetPixel resolves that by
    // wrapMode.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color a = GetPixel(x0, y0), b = GetPixel(x0 + 1, y0), c = GetPixel(x0, y0 + 1), d = GetPixel(x0 + 1, y0 + 1);
    auto lerp = [](const Color& p, const Color& q, float t) { return p + (q - p) * t; };
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int bw, int bh) const {
    std::vector<Color> out;
    RectInt r = RectInt{x, y, bw, bh}.Intersect({0, 0, width_, height_});
    // A block that reaches outside the picture gives an empty vector; it is not cut to fit.
    if (r != RectInt{x, y, bw, bh}) return out;
    out.reserve(static_cast<size_t>(bw) * bh);
    for (int j = y; j < y + bh; ++j)
        for (int i = x; i < x + bw; ++i) out.push_back(ReadAt(i, j));
    return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) { return SetPixels(0, 0, width_, height_, colors); }

bool Texture2D::SetPixels(int x, int y, int bw, int bh, const std::vector<Color>& colors) {
    // The signs need their own test: -1 by -1 multiplies to 1 and would pass with a single colour.
    if (colors.size() != static_cast<size_t>(bw) * bh || bw < 0 || bh < 0) return false;
    if (RectInt{x, y, bw, bh}.Intersect({0, 0, width_, height_}) != RectInt{x, y, bw, bh}) return false;
    size_t k = 0;
    for (int j = y; j < y + bh; ++j)
        for (int i = x; i < x + bw; ++i) WriteAt(i, j, colors[k++]);
    Touch(x, y, bw, bh);
    return true;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    EnsurePixels();
    std::vector<Color32> out(static_cast<size_t>(width_) * height_);
    if (format_ == TextureFormat::RGBA32) {
        std::memcpy(out.data(), data_.data(), data_.size());
    } else {
        for (int y = 0, k = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) out[k++] = Color32::From(ReadAt(x, y));
    }
    return out;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != static_cast<size_t>(width_) * height_) return false;
    EnsurePixels();
    if (format_ == TextureFormat::RGBA32) {
        std::memcpy(data_.data(), colors.data(), data_.size());
    } else {
        for (int y = 0, k = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) WriteAt(x, y, colors[k++].ToColor());
    }
    Touch(0, 0, width_, height_);
    return true;
}

Color32* Texture2D::Raw32() {
    if (format_ != TextureFormat::RGBA32) return nullptr;
    EnsurePixels();
    // Writes through the pointer cannot be seen, so handing it out counts as a change. Until the
    // next Apply this also keeps ReleasePixels from freeing the memory it points to.
    TouchAll();
    return reinterpret_cast<Color32*>(data_.data());
}

const Color32* Texture2D::Raw32() const {
    if (format_ != TextureFormat::RGBA32) return nullptr;
    EnsurePixels();
    return reinterpret_cast<const Color32*>(data_.data());
}

uint8_t* Texture2D::bytes() {
    EnsurePixels();
    TouchAll();
    return data_.data();
}

float* Texture2D::RawFloat() {
    if (format_ != TextureFormat::RGBAFloat) return nullptr;
    EnsurePixels();
    TouchAll();
    return reinterpret_cast<float*>(data_.data());
}

void Texture2D::Fill(const Color& c) {
    if (width_ == 0 || height_ == 0) return;
    // Comes first: it brings released pixels back, giving data_ the size the loop runs to, and
    // converts the colour once. The loop then copies those bytes to the other pixels.
    WriteAt(0, 0, c);
    const int bpp = bytesPerPixel();
    for (size_t off = static_cast<size_t>(bpp); off < data_.size(); off += bpp)
        std::memcpy(data_.data() + off, data_.data(), static_cast<size_t>(bpp));
    Touch(0, 0, width_, height_);
}

void Texture2D::Apply() {
    // Without tracked changes an Apply still means "the pixels changed":
    // they may have been written through a pointer kept from earlier.
    RectInt area = (rawTouched_ || pending_.empty()) ? RectInt{0, 0, width_, height_} : pending_;
    // Joined, not replaced, because several Applies may come before the backend takes the area.
    uploadArea_ = uploadArea_.Union(area);
    pending_ = {};
    rawTouched_ = false;
    ++version_;
}

void Texture2D::Apply(int x, int y, int bw, int bh) {
    // On a 64 x 64 picture, {-5, 0, 10, 10} with a pending {20, 0, 1, 1} joins to {-5, 0, 26, 10}
    // and is cut to {0, 0, 21, 10}. Writes through a pointer outside the result are not marked, as
    // rawTouched_ is cleared too.
    RectInt area = RectInt{x, y, bw, bh}.Union(pending_).Intersect({0, 0, width_, height_});
    uploadArea_ = uploadArea_.Union(area);
    pending_ = {};
    rawTouched_ = false;
    ++version_;
}

// Const, yet it empties the area: a second call gives nothing until pixels are applied or replaced
// again.
RectInt Texture2D::TakeUploadArea() const {
    RectInt r = uploadArea_;
    uploadArea_ = {};
    return r;
}

bool Texture2D::ReleasePixels() const {
    // Remaking gives the source's pixels, so any change since, applied or not, would be lost.
    if (released_ || !remake || version_ != remakeVersion || rawTouched_ || !pending_.empty() || data_.empty())
        return false;
    // Swapping with an empty vector frees the memory; clear() would keep the capacity.
    PixelBytes().swap(data_);
    released_ = true;
    return true;
}

// The pixels made again from their source. A source that no longer gives
// them (the file went or changed size) leaves the picture transparent, with
// a log line, rather than the size the rest of the game relies on wrong.
void Texture2D::Remake() const {
    released_ = false;
    std::shared_ptr<Texture2D> again = remake ? remake() : nullptr;
    if (again && again->width_ == width_ && again->height_ == height_ && again->format_ == format_ && !again->released_) {
        // version_ and uploadArea_ stay as they are: the content is the same as before the
        // release, so an uploaded copy is still current.
        data_ = std::move(again->data_);
        return;
    }
    Debug::LogError("The picture " + (path.empty() ? name : path) + " could not be made again; it stays transparent");
    data_.assign(byteSize(), 0);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return ImageCodec::EncodePNG(*this); }

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    auto decoded = ImageCodec::Decode(bytes.data(), bytes.size(),
                                      format_ == TextureFormat::RGB24 ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    // On failure the texture keeps its size and content.
    if (!decoded) return false;
    // The assignment takes the decoded picture's filter and wrap modes, so this texture's own
    // settings, name and path are set aside and put back. It also marks the whole picture for
    // upload and bumps version_, so no Apply is needed.
    FilterMode fm = filterMode;
    TextureWrapMode wm = wrapMode;
    std::string n = name, p = path;
    *this = *decoded;
    filterMode = fm, wrapMode = wm, name = n, path = p;
    return true;
}

}  // namespace platform

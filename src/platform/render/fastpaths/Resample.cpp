#include "platform/render/fastpaths/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {

struct Tap {
    int index;
    float weight;
};

namespace {

// For each destination index, the source indices (relative to the region)
// and their weights, which sum to 1.
std::vector<std::vector<Tap>> Taps(int srcLen, int dstLen, FilterMode filter) {
    std::vector<std::vector<Tap>> taps(static_cast<size_t>(dstLen));
    const double s = static_cast<double>(srcLen) / dstLen;
    for (int i = 0; i < dstLen; ++i) {
        auto& t = taps[static_cast<size_t>(i)];
        if (filter == FilterMode::Point) {
            t.push_back({std::min(srcLen - 1, static_cast<int>((i + 0.5) * s)), 1.0f});
        } else if (s > 1.0) {
            double a = i * s, b = (i + 1) * s;
            for (int k = static_cast<int>(std::floor(a)); k < b && k < srcLen; ++k) {
                double cover = std::min<double>(b, k + 1) - std::max<double>(a, k);
                if (cover > 1e-9) t.push_back({k, static_cast<float>(cover / s)});
            }
        } else {
            double c = (i + 0.5) * s - 0.5;
            int k0 = static_cast<int>(std::floor(c));
            float f = static_cast<float>(c - k0);
            int a = std::clamp(k0, 0, srcLen - 1), b = std::clamp(k0 + 1, 0, srcLen - 1);
            if (a == b) {
                t.push_back({a, 1.0f});
            } else {
                t.push_back({a, 1.0f - f});
                t.push_back({b, f});
            }
        }
    }
    return taps;
}

// One source row as premultiplied floats, with the format chosen once per
// row so that the loops over the pixels stay plain.
void PremultipliedRow(const Texture2D& src, int x0, int y, int count, const float* unit, float* out) {
    const size_t at = static_cast<size_t>(y) * src.width() + x0;
    if (src.format() == TextureFormat::RGBA32) {
        const Color32* p = src.Raw32() + at;
        for (int x = 0; x < count; ++x, out += 4) {
            const float a = unit[p[x].a];
            out[0] = unit[p[x].r] * a, out[1] = unit[p[x].g] * a, out[2] = unit[p[x].b] * a, out[3] = a;
        }
    } else if (src.format() == TextureFormat::RGB24) {
        // Captured photos: the bytes read directly, converted as GetPixel converts them.
        const uint8_t* p = src.bytes() + at * 3;
        for (int x = 0; x < count; ++x, out += 4, p += 3)
            out[0] = unit[p[0]], out[1] = unit[p[1]], out[2] = unit[p[2]], out[3] = 1.0f;
    } else {
        for (int x = 0; x < count; ++x, out += 4) {
            const Color c = src.GetPixel(x0 + x, y);
            out[0] = c.r * c.a, out[1] = c.g * c.a, out[2] = c.b * c.a, out[3] = c.a;
        }
    }
}

const std::array<float, 256>& UnitTable() {
    // A byte's value comes from a table (the same floats as dividing it by 255).
    static const auto unit = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return t;
    }();
    return unit;
}

// Color32::From's rounding of one channel (std::lround of the clamped value
// times 255) without the library call: a float below 256 plus one half is
// exact in double, so truncating it rounds halves up, as lround does for
// values that are not negative.
inline uint8_t ToByte(float v) {
    const float x = v < 0.0f ? 0.0f : v > 1.0f ? 255.0f : v * 255.0f;
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(x) + 0.5));
}

}  // namespace

// Rows of a region resampled to `width` columns, premultiplied floats, made
// on demand and kept for the last `slots` rows asked for.
class HorizontalRows {
public:
    HorizontalRows(const RectInt& region, int width, const std::vector<std::vector<Tap>>& taps, size_t slots)
        : region_(region), width_(width), source_(static_cast<size_t>(region.width) * 4),
          rows_(slots, std::vector<float>(static_cast<size_t>(width) * 4)), held_(slots, -1) {
        // One array for all the columns' taps: the loop below walks it in order.
        first_.reserve(taps.size() + 1);
        for (const auto& column : taps) {
            first_.push_back(flat_.size());
            flat_.insert(flat_.end(), column.begin(), column.end());
        }
        first_.push_back(flat_.size());
    }

    const float* Row(const Texture2D& src, int y) {
        const size_t slot = static_cast<size_t>(y) % rows_.size();
        if (held_[slot] != y) {
            Make(src, y, rows_[slot].data());
            held_[slot] = y;
        }
        return rows_[slot].data();
    }

private:
    void Make(const Texture2D& src, int y, float* m) {
        PremultipliedRow(src, region_.x, region_.y + y, region_.width, UnitTable().data(), source_.data());
        for (int i = 0; i < width_; ++i) {
            float acc[4] = {0, 0, 0, 0};
            for (size_t n = first_[static_cast<size_t>(i)]; n < first_[static_cast<size_t>(i) + 1]; ++n) {
                const Tap& t = flat_[n];
                const float* s = &source_[static_cast<size_t>(t.index) * 4];
                for (int k = 0; k < 4; ++k) acc[k] += s[k] * t.weight;
            }
            for (int k = 0; k < 4; ++k) m[i * 4 + k] = acc[k];
        }
    }

    RectInt region_;
    int width_;
    std::vector<Tap> flat_;
    std::vector<size_t> first_;  // column i's taps are flat_[first_[i], first_[i + 1])
    std::vector<float> source_;
    std::vector<std::vector<float>> rows_;
    std::vector<int> held_;
};

Texture2D ResampleTexture(const Texture2D& src, const RectInt& region, int width, int height, FilterMode filter) {
    BandedResample all({0, 0, src.width(), src.height()}, region, width, height, filter);
    all.Continue(src, height);
    return all.Take();
}

BandedResample::BandedResample(const RectInt& sourceSize, const RectInt& region, int width, int height,
                               FilterMode filter)
    : region_(region.Intersect(sourceSize)), width_(width), height_(height), out_(width, height, TextureFormat::RGBA32) {
    if (region_.empty() || width <= 0 || height <= 0) {
        next_ = height_;  // nothing to make: a transparent picture
        return;
    }
    auto tx = Taps(region_.width, width, filter);
    rowTaps_ = Taps(region_.height, height, filter);
    // Horizontally resampled rows are made when an output row first needs
    // them and kept in a ring big enough for the rows one output row reads,
    // so that the whole region never sits in memory as floats.
    size_t reach = 1;
    for (const auto& taps : rowTaps_) reach = std::max(reach, taps.size());
    rows_ = std::make_unique<HorizontalRows>(region_, width, tx, reach + 1);
    acc_.resize(static_cast<size_t>(width) * 4);
}

BandedResample::~BandedResample() = default;

bool BandedResample::Continue(const Texture2D& src, int rows) {
    // Whole rows at a time, tap by tap: each pixel sums its taps in the same
    // order as one pixel at a time would, so the bytes are the same, and the
    // loop over a row's floats is one the compiler can vectorise.
    Color32* dst = out_.Raw32();
    for (const int end = std::min(height_, next_ + std::max(rows, 0)); next_ < end; ++next_) {
        const int j = next_;
        std::fill(acc_.begin(), acc_.end(), 0.0f);
        for (const Tap& t : rowTaps_[static_cast<size_t>(j)]) {
            const float* s = rows_->Row(src, t.index);
            const float w = t.weight;
            for (size_t k = 0; k < acc_.size(); ++k) acc_[k] += s[k] * w;
        }
        Color32* line = dst + static_cast<size_t>(j) * width_;
        for (int i = 0; i < width_; ++i) {
            const float* c = &acc_[static_cast<size_t>(i) * 4];
            const float a = c[3];
            line[i] = a > 1e-6f ? Color32{ToByte(c[0] / a), ToByte(c[1] / a), ToByte(c[2] / a), ToByte(a)}
                                : Color32{0, 0, 0, 0};
        }
    }
    return done();
}

Texture2D BandedResample::Take() {
    out_.Apply();
    return std::move(out_);
}

}  // namespace platform

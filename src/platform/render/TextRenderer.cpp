#include "platform/render/TextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <unordered_map>

#include "platform/render/SdlPixels.h"

namespace platform {
namespace {

// Labels hold their own images; the cache only saves rendering a text again
// (a counter going back and forth, a pop-up opened twice). Bounded by count
// and by pixels: counters, scores and typed names make new texts all the time,
// and a long play otherwise filled it with a thousand pictures nothing showed.
constexpr size_t kCacheLimit = 1024;
constexpr size_t kCacheBytesLimit = 8u << 20;

struct Cache {
    std::list<std::string> order;  // most recent first
    struct Entry {
        std::shared_ptr<const TextImage> image;
        std::list<std::string>::iterator pos;
        size_t bytes = 0;
    };
    std::unordered_map<std::string, Entry> map;
    size_t bytes = 0;
    int rendered = 0;
};

size_t PixelBytes(const TextImage& image) {
    return image.texture ? static_cast<size_t>(image.texture->width()) * image.texture->height() * 4 : 0;
}
Cache& TheCache() {
    static Cache c;
    return c;
}

// Everything that changes the pixels; the colour's alpha does not (it is
// applied when drawing, so fades reuse the image).
std::string KeyOf(const TextSettings& s) {
    std::string k = s.text;
    k.push_back('\0');
    Color32 c = Color32::From(s.color), o = Color32::From(s.outlineColor);
    char buf[256];
    std::snprintf(buf, sizeof buf, "%d|%.3f|%.3f|%d|%d%d|%d|%.3f|%d|%u,%u,%u,%u|%u,%u,%u|%d|%d|%d|", s.fontSize,
                  s.width, s.height, static_cast<int>(s.alignment), s.wrap, s.truncate, static_cast<int>(s.style),
                  s.lineSpacing, s.outlineWidth, o.r, o.g, o.b, o.a, c.r, c.g, c.b, s.bestFit, s.minSize, s.maxSize);
    k += buf;
    k += s.fontPath;
    return k;
}

// ---- UTF-8 and line breaking ----

size_t NextCodePoint(const std::string& s, size_t i, uint32_t& cp) {
    auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = 1;
    cp = n == 1 ? b : b & (0xFF >> (n + 1));
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return i + n;
}

// Characters that may sit alone on a line edge: Chinese, Japanese and Korean
// scripts and full-width forms have no spaces between words.
bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

// Closing punctuation never starts a line; it stays with the character before.
bool NoLineStart(uint32_t cp) {
    static const uint32_t list[] = {0xFF0C, 0x3002, 0x3001, 0xFF01, 0xFF1F, 0xFF1B, 0xFF1A, 0xFF09, 0x300D, 0x300F,
                                    0x201D, 0x2019, 0x300B, 0x3009, 0xFF0E, 0x2026, ',', '.', '!', '?', ';', ':', ')'};
    return std::find(std::begin(list), std::end(list), cp) != std::end(list);
}

std::vector<std::string> Tokens(const std::string& para) {
    std::vector<std::string> out;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) out.push_back(std::move(word));
        word.clear();
    };
    for (size_t i = 0; i < para.size();) {
        uint32_t cp;
        size_t next = NextCodePoint(para, i, cp);
        std::string ch = para.substr(i, next - i);
        i = next;
        if (NoLineStart(cp) && word.empty() && !out.empty()) {
            out.back() += ch;
        } else if (BreaksAnywhere(cp)) {
            flush();
            out.push_back(ch);
        } else if (cp == ' ' || cp == '\t') {
            word += ' ';
            flush();
        } else {
            if (!word.empty() && word.back() == ' ') flush();
            word += ch;
        }
    }
    flush();
    return out;
}

// Widths of one layout's strings in one face setting. Wrapping measures each
// line once more when it is done; shaping a line is most of a layout's cost.
class Widths {
public:
    explicit Widths(TTF_Font* f) : f_(f) {}
    int operator()(const std::string& s) {
        if (s.empty()) return 0;
        if (auto it = known_.find(s); it != known_.end()) return it->second;
        int w = 0, h = 0;
        TTF_SizeUTF8(f_, s.c_str(), &w, &h);
        known_.emplace(s, w);
        return w;
    }

private:
    TTF_Font* f_;
    std::unordered_map<std::string, int> known_;
};

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

struct Layout {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int skip = 0, fontHeight = 0, maxWidth = 0, height = 0;
    bool overflowsWidth = false;
};

Layout DoLayout(TTF_Font* f, const TextSettings& s) {
    Layout L;
    Widths width(f);
    L.fontHeight = TTF_FontHeight(f);
    L.skip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(f) * s.lineSpacing)));
    const int maxW = (s.wrap && s.width > 0) ? static_cast<int>(std::floor(s.width + 0.01f)) : 0;
    size_t start = 0;
    while (start <= s.text.size()) {
        size_t nl = s.text.find('\n', start);
        std::string para = s.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (maxW <= 0) {
            L.lines.push_back(para);
        } else {
            std::string line;
            for (const std::string& tok : Tokens(para)) {
                std::string cand = line + tok;
                if (width(TrimRight(cand)) <= maxW) {
                    line = std::move(cand);
                    continue;
                }
                if (!line.empty()) {
                    L.lines.push_back(TrimRight(line));
                    line.clear();
                }
                if (width(TrimRight(tok)) <= maxW) {
                    line = tok;
                    continue;
                }
                // A word longer than the line: break it between characters.
                for (size_t i = 0; i < tok.size();) {
                    uint32_t cp;
                    size_t next = NextCodePoint(tok, i, cp);
                    std::string ch = tok.substr(i, next - i);
                    if (!line.empty() && width(TrimRight(line + ch)) > maxW) {
                        L.lines.push_back(TrimRight(line));
                        line.clear();
                    }
                    line += ch;
                    i = next;
                }
            }
            L.lines.push_back(TrimRight(line));
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    if (s.truncate && s.height > 0) {
        size_t fit = 0;
        while (fit < L.lines.size() && static_cast<int>(fit) * L.skip + L.fontHeight <= s.height + 0.01f) ++fit;
        L.lines.resize(fit);
    }
    for (auto& line : L.lines) {
        int w = width(line);
        L.widths.push_back(w);
        L.maxWidth = std::max(L.maxWidth, w);
        if (s.width > 0 && w > s.width + 0.01f) L.overflowsWidth = true;
    }
    L.height = L.lines.empty() ? 0 : static_cast<int>(L.lines.size() - 1) * L.skip + L.fontHeight;
    return L;
}

bool Fits(const Layout& L, const TextSettings& s) {
    if (s.height > 0 && L.height > s.height + 0.01f) return false;
    if (s.width > 0 && L.overflowsWidth) return false;
    return true;
}

// Straight-alpha "over" of an SDL surface onto the texture; (x, yTop) is the
// surface's top-left corner in top-down rows of the texture.
void Over(Texture2D& dst, SDL_Surface* src, int x, int yTop) {
    sdl::SurfacePtr conv(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!conv) return;
    Color32* px = dst.Raw32();
    const int W = dst.width(), H = dst.height();
    for (int j = 0; j < conv->h; ++j) {
        int ty = yTop + j;
        if (ty < 0 || ty >= H) continue;
        int y = H - 1 - ty;
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + j * conv->pitch);
        for (int i = 0; i < conv->w; ++i) {
            int tx = x + i;
            if (tx < 0 || tx >= W) continue;
            uint32_t p = row[i];
            uint32_t sa = p >> 24;
            if (!sa) continue;
            Color32& d = px[static_cast<size_t>(y) * W + tx];
            uint32_t sr = (p >> 16) & 255, sg = (p >> 8) & 255, sb = p & 255;
            if (sa == 255 || d.a == 0) {
                d = {static_cast<uint8_t>(sr), static_cast<uint8_t>(sg), static_cast<uint8_t>(sb), static_cast<uint8_t>(sa)};
                continue;
            }
            float a = sa / 255.0f, da = d.a / 255.0f * (1 - a), oa = a + da;
            auto mix = [&](uint32_t s, uint8_t dv) {
                return static_cast<uint8_t>(std::lround((s * a + dv * da) / oa));
            };
            d = {mix(sr, d.r), mix(sg, d.g), mix(sb, d.b), static_cast<uint8_t>(std::lround(oa * 255))};
        }
    }
}

SDL_Color ToSdl(const Color& c, bool withAlpha) {
    Color32 q = Color32::From(c);
    return {q.r, q.g, q.b, withAlpha ? q.a : static_cast<uint8_t>(255)};
}

// One rendered surface per line (none for an empty line).
std::vector<sdl::SurfacePtr> LineSurfaces(TTF_Font* f, const Layout& L, const Color& color, bool withAlpha) {
    std::vector<sdl::SurfacePtr> out(L.lines.size());
    for (size_t i = 0; i < L.lines.size(); ++i)
        if (!L.lines[i].empty()) out[i].reset(TTF_RenderUTF8_Blended(f, L.lines[i].c_str(), ToSdl(color, withAlpha)));
    return out;
}

int ChooseSize(const std::string& path, const TextSettings& s, FontStyle style) {
    if (!s.bestFit) return s.fontSize;
    int lo = std::max(1, s.minSize), hi = std::max(lo, s.maxSize);
    // Measured untruncated: cutting the lines that do not fit first would
    // make every size "fit" and lose the text's end instead of shrinking it.
    TextSettings whole = s;
    whole.truncate = false;
    // Largest size that fits; the smallest allowed when none does.
    int best = lo;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        TTF_Font* f = Font::Get(path, mid, style);
        if (f && Fits(DoLayout(f, whole), whole)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

std::shared_ptr<TextImage> RenderNow(const TextSettings& s) {
    auto img = std::make_shared<TextImage>();
    img->tint = {1, 1, 1, s.color.a};
    const std::string& path = s.fontPath.empty() ? Font::DefaultPath() : s.fontPath;
    int size = ChooseSize(path, s, s.style);
    img->fontSize = size;
    TTF_Font* f = Font::Get(path, size, s.style);
    if (!f || s.text.empty()) return img;
    Layout L = DoLayout(f, s);
    img->lineCount = static_cast<int>(L.lines.size());
    img->preferredSize = {static_cast<float>(L.maxWidth), static_cast<float>(L.height)};
    if (L.maxWidth <= 0 || L.height <= 0) return img;

    const int o = std::max(0, s.outlineWidth);
    const int W = L.maxWidth + 2 * o, H = L.height + 2 * o;
    auto tex = std::make_shared<Texture2D>(W, H, TextureFormat::RGBA32);
    // The fills first, while the face still holds the glyphs the layout
    // measured, then the outlines; laid over one another line by line.
    std::vector<sdl::SurfacePtr> fills = LineSurfaces(f, L, s.color, false);
    std::vector<sdl::SurfacePtr> outlines;
    if (o > 0) {
        if (TTF_Font* fo = Font::Get(path, size, s.style, o)) outlines = LineSurfaces(fo, L, s.outlineColor, true);
    }
    const int col = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    for (size_t i = 0; i < L.lines.size(); ++i) {
        int x = o + (col == 0 ? 0 : col == 1 ? (L.maxWidth - L.widths[i]) / 2 : L.maxWidth - L.widths[i]);
        int y = o + static_cast<int>(i) * L.skip;
        if (!outlines.empty() && outlines[i]) Over(*tex, outlines[i].get(), x - o, y - o);
        if (fills[i]) Over(*tex, fills[i].get(), x, y);
    }
    tex->Apply();
    tex->name = "Text";
    // Whole pixels, so that glyphs stay crisp.
    float ox = col == 0 ? 0.0f : col == 1 ? (s.width - L.maxWidth) / 2 : s.width - L.maxWidth;
    float oy = row == 2 ? 0.0f : row == 1 ? (s.height - L.height) / 2 : s.height - L.height;
    img->offset = {std::round(ox) - o, std::round(oy) - o};
    img->size = {static_cast<float>(W), static_cast<float>(H)};
    img->texture = std::move(tex);
    return img;
}

}  // namespace

std::shared_ptr<const TextImage> TextRenderer::Render(const TextSettings& settings) {
    Cache& c = TheCache();
    std::string key = KeyOf(settings);
    if (auto it = c.map.find(key); it != c.map.end()) {
        c.order.splice(c.order.begin(), c.order, it->second.pos);
        if (it->second.image->tint.a == settings.color.a) return it->second.image;
        // Same pixels, another alpha: share the texture.
        auto copy = std::make_shared<TextImage>(*it->second.image);
        copy->tint.a = settings.color.a;
        it->second.image = copy;
        return copy;
    }
    std::shared_ptr<const TextImage> img = RenderNow(settings);
    ++c.rendered;
    c.order.push_front(key);
    const size_t bytes = PixelBytes(*img);
    c.map[key] = {img, c.order.begin(), bytes};
    c.bytes += bytes;
    // The newest stays even when it alone is over the limit.
    while (c.map.size() > 1 && (c.map.size() > kCacheLimit || c.bytes > kCacheBytesLimit)) {
        auto oldest = c.map.find(c.order.back());
        c.bytes -= oldest->second.bytes;
        c.map.erase(oldest);
        c.order.pop_back();
    }
    return img;
}

std::vector<std::string> TextRenderer::Lines(const TextSettings& s, Vector2* size) {
    const std::string& path = s.fontPath.empty() ? Font::DefaultPath() : s.fontPath;
    TTF_Font* f = Font::Get(path, ChooseSize(path, s, s.style), s.style);
    if (!f) return {};
    Layout L = DoLayout(f, s);
    if (size) *size = {static_cast<float>(L.maxWidth), static_cast<float>(L.height)};
    return L.lines;
}

void TextRenderer::ClearCache() {
    TheCache().map.clear();
    TheCache().order.clear();
    TheCache().bytes = 0;
}

size_t TextRenderer::cacheSize() { return TheCache().map.size(); }
size_t TextRenderer::cacheBytes() { return TheCache().bytes; }
int TextRenderer::renderCount() { return TheCache().rendered; }

}  // namespace platform

#include "platform/render/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/SdlPixels.h"

namespace platform {

namespace sdl {

std::shared_ptr<Texture2D> TextureFromSurface(SDL_Surface* surface, TextureFormat format) {
    if (!surface) return nullptr;
    const bool rgb = format == TextureFormat::RGB24;
    const Uint32 wanted = rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    // A surface already in the wanted layout is read as it is: converting it
    // made a third copy of every decoded or rasterised picture for a moment
    // (12 MB at once for a 1024 px picture), the peak of a scene's loading.
    SurfacePtr converted;
    SDL_Surface* conv = surface;
    if (surface->format->format != wanted || SDL_HasColorKey(surface)) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, wanted, 0));
        conv = converted.get();
    }
    if (!conv) return nullptr;
    // Every row is copied in below.
    auto tex = Texture2D::ForOverwrite(conv->w, conv->h, rgb ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    const size_t row = static_cast<size_t>(conv->w) * (rgb ? 3 : 4);
    uint8_t* dst = tex->bytes();
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y) {
        const auto* src = static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(conv->h - 1 - y) * conv->pitch;
        std::memcpy(dst + row * y, src, row);
    }
    SDL_UnlockSurface(conv);
    tex->Apply();
    return tex;
}

SurfacePtr SurfaceFromTexture(const Texture2D& texture) {
    const Texture2D* src = &texture;
    // Declared outside the if so that src still points at a live texture when the rows are copied.
    Texture2D converted;
    if (texture.format() == TextureFormat::RGBAFloat) {
        converted = Texture2D(texture.width(), texture.height(), TextureFormat::RGBA32);
        converted.SetPixels(texture.GetPixels());
        src = &converted;
    }
    const bool rgb = src->format() == TextureFormat::RGB24;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, src->width(), src->height(), rgb ? 24 : 32,
                                                rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    const size_t row = static_cast<size_t>(src->width()) * (rgb ? 3 : 4);
    // The same flip as in TextureFromSurface, so a texture that goes out and comes back keeps its
    // orientation.
    for (int y = 0; y < src->height(); ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(src->height() - 1 - y) * s->pitch,
                    src->bytes() + row * y, row);
    return s;
}

}  // namespace sdl

namespace {

// Parses "12", "12.5px", "12pt" (points count as pixels here) to a size.
int ParseLength(std::string_view s) {
    try {
        // stod stops at the unit, and lround takes halves away from zero: "12.5px" gives 13.
        return static_cast<int>(std::lround(std::stod(std::string(s))));
    } catch (...) {
        // Text with no leading number, the empty string included, makes stod throw. NaturalSize
        // takes the 0 as "no size given".
        return 0;
    }
}

// Offsets into the whole SVG text, end exclusive: for <svg a="1"> they are 4 and 10, so the tag's
// name and its '>' lie outside.
struct SvgRoot {
    size_t begin = 0, end = 0;  // the attribute text of <svg ...>
};

bool FindRoot(std::string_view text, SvgRoot& root) {
    size_t p = text.find("<svg");
    if (p == std::string_view::npos) return false;
    size_t e = text.find('>', p);
    if (e == std::string_view::npos) return false;
    root.begin = p + 4;
    root.end = e;
    return true;
}

// The root element's attributes are read with a plain scan rather than
// std::regex: compiling the patterns cost about 1 ms a picture, nine times the
// rasterising of a small icon, and pictures are rasterised again whenever they
// settle at a new drawn size (a pop-up or a choice list opening), so a frame
// in which ten pictures settled paid 10 ms for it. The scan matches exactly
// what (^|\s)NAME\s*=\s*["']([^"']*)["'] matched: the name at the start or
// after a blank, blanks around '=', a value between quotes of either kind.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Offsets into the searched text, ends exclusive. For " width="12"" with its leading blank, the
// match is 0 to 11 and the value 8 to 10.
struct AttributeMatch {
    size_t begin, end;            // the whole match, with the blank before the name
    size_t valueBegin, valueEnd;  // the value between the quotes
};

// The first match at or after `from`; past the start the name needs a blank
// before it inside the searched part, as a search that goes on would.
std::optional<AttributeMatch> FindAttribute(std::string_view s, std::string_view name, size_t from) {
    for (size_t p = from; p + name.size() <= s.size(); ++p) {
        size_t begin;
        if (p == 0) begin = 0;
        else if (p - 1 >= from && IsBlank(s[p - 1])) begin = p - 1;
        else continue;
        if (s.compare(p, name.size(), name) != 0) continue;
        size_t q = p + name.size();
        while (q < s.size() && IsBlank(s[q])) ++q;
        if (q >= s.size() || s[q] != '=') continue;
        ++q;
        while (q < s.size() && IsBlank(s[q])) ++q;
        if (q >= s.size() || (s[q] != '"' && s[q] != '\'')) continue;
        const size_t valueBegin = ++q;
        while (q < s.size() && s[q] != '"' && s[q] != '\'') ++q;
        if (q >= s.size()) continue;
        return AttributeMatch{begin, q + 1, valueBegin, q};
    }
    return std::nullopt;
}

// An absent attribute and an empty one both come back as an empty string.
std::string Attribute(std::string_view attrs, const char* name) {
    auto m = FindAttribute(attrs, name, 0);
    return m ? std::string(attrs.substr(m->valueBegin, m->valueEnd - m->valueBegin)) : std::string();
}

// Every match replaced by one blank.
std::string RemoveAttribute(std::string attrs, const char* name) {
    std::string out;
    size_t pos = 0;
    // Each match ends beyond pos, so the loop finishes. The blank put in keeps the neighbouring
    // attributes apart.
    while (auto m = FindAttribute(attrs, name, pos)) {
        out.append(attrs, pos, m->begin - pos).push_back(' ');
        pos = m->end;
    }
    return out.append(attrs, pos, std::string::npos);
}

std::pair<int, int> NaturalSize(std::string_view attrs) {
    int w = ParseLength(Attribute(attrs, "width")), h = ParseLength(Attribute(attrs, "height"));
    if (w > 0 && h > 0) return {w, h};
    // One usable side is not enough: unless both are positive, both come from the viewBox. "0 0 24
    // 12" gives {24, 12}; the four numbers may be parted by blanks or commas.
    std::string vb = Attribute(attrs, "viewBox");
    float x, y, vw, vh;
    if (!vb.empty() && std::sscanf(vb.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &vw, &vh) == 4)
        return {static_cast<int>(std::lround(vw)), static_cast<int>(std::lround(vh))};
    return {0, 0};
}

}  // namespace

std::shared_ptr<Texture2D> ImageCodec::Decode(const uint8_t* data, size_t size, TextureFormat format) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 hands rw to SDL_image, which closes it on success and on failure alike.
    sdl::SurfacePtr s(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!s) {
        Debug::LogWarning(std::string("Picture could not be decoded: ") + SDL_GetError());
        return nullptr;
    }
    return sdl::TextureFromSurface(s.get(), format);
}

std::pair<int, int> ImageCodec::SvgNaturalSize(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    SvgRoot root;
    if (!FindRoot(text, root)) return {0, 0};
    return NaturalSize(text.substr(root.begin, root.end - root.begin));
}

std::shared_ptr<Texture2D> ImageCodec::RasterizeSVG(const uint8_t* data, size_t size, int width, int height) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    SvgRoot root;
    if (!FindRoot(text, root)) {
        Debug::LogWarning("SVG without an <svg> element");
        return nullptr;
    }
    std::string attrs(text.substr(root.begin, root.end - root.begin));
    auto [nw, nh] = NaturalSize(attrs);
    if (nw <= 0 || nh <= 0) {
        Debug::LogWarning("SVG without a size or viewBox");
        return nullptr;
    }
    // A missing side follows the natural aspect: 24 x 12 asked for at height 30 becomes 60 x 30.
    // The floor of 1 keeps a very flat or narrow picture from rounding to nothing.
    if (width <= 0 && height <= 0) width = nw, height = nh;
    else if (width <= 0) width = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * nw / nh)));
    else if (height <= 0) height = std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * nh / nw)));

    // The rasteriser scales uniformly; to fill a box of another aspect the
    // root element is told its new size and to stretch the viewBox into it.
    std::string vb = Attribute(attrs, "viewBox");
    // The old attributes must go first, since XML allows an attribute only once per element.
    std::string root2 = RemoveAttribute(RemoveAttribute(RemoveAttribute(attrs, "width"), "height"), "preserveAspectRatio");
    // Without a viewBox the drawing's coordinates would not be scaled to the new size, so its
    // natural size becomes one.
    if (vb.empty()) root2 += " viewBox=\"0 0 " + std::to_string(nw) + " " + std::to_string(nh) + "\"";
    root2 += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
             "\" preserveAspectRatio=\"none\"";
    std::string svg;
    svg.reserve(size + 96);
    svg.append(text.substr(0, root.begin)).append(root2).append(text.substr(root.end));

    // SDL reads straight from svg's buffer, so the string must stay unchanged until loading is
    // done.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    sdl::SurfacePtr s(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
    // Unlike IMG_Load_RW in Decode, this loader leaves the stream open.
    if (rw) SDL_RWclose(rw);
    if (!s) {
        Debug::LogWarning(std::string("SVG could not be rasterised: ") + SDL_GetError());
        return nullptr;
    }
    return sdl::TextureFromSurface(s.get(), TextureFormat::RGBA32);
}

std::vector<uint8_t> ImageCodec::EncodePNG(const Texture2D& texture, int level) {
    auto out = PngEncoder::Encode(texture, level);
    if (out.empty() && texture.width() > 0 && texture.height() > 0) Debug::LogWarning("PNG encoding failed");
    return out;
}

// If the file cannot be opened, out keeps its contents; an empty file gives true and an empty out.
bool ImageCodec::ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Replaces what the file held. Missing directories are not created, so opening then fails and
// gives false.
bool ImageCodec::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream o(path, std::ios::binary | std::ios::trunc);
    if (!o) return false;
    o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(o);
}

}  // namespace platform

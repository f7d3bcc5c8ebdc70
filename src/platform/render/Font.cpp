#include "platform/render/Font.h"

#include <SDL2/SDL_ttf.h>
#ifdef CHICKSTYLE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/Debug.h"

namespace platform {
namespace {

constexpr const char* kDebianPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::optional<std::string>& Override() {
    static std::optional<std::string> o;
    return o;
}

std::string FindWithFontconfig() {
    std::string found;
#ifdef CHICKSTYLE_HAVE_FONTCONFIG
    if (!FcInit()) return found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        // fontconfig always answers with something; only take the real family.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(family)).find("WenQuanYi") != std::string::npos)
            found = reinterpret_cast<char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcFini();  // one look-up per run; nothing else here uses fontconfig
#endif
    // Without fontconfig (the browser build) the font is packaged at the Debian path.
    return found;
}

std::string Resolve() {
    if (const char* env = std::getenv("CHICKSTYLE_FONT"); env && *env) {
        if (std::filesystem::exists(env)) return env;
        Debug::LogWarning(std::string("CHICKSTYLE_FONT names a missing file: ") + env);
    }
    // Where Debian's package puts it, which is what fontconfig answers there
    // too; asking fontconfig first would read its whole configuration and
    // font list (10 ms) just to learn that.
    if (std::filesystem::exists(kDebianPath)) return kDebianPath;
    std::string fc = FindWithFontconfig();
    if (!fc.empty()) return fc;
    Debug::LogError("No font for the game's text: install fonts-wqy-microhei or set CHICKSTYLE_FONT");
    return {};
}

// A few open faces per file, each set to a size, style and outline, the one
// used longest ago set anew when no face has the setting asked for.
// Opening a face is what costs: FreeType's auto-hinter walks the whole
// character map of a new face (tens of thousands of CJK glyphs, 5 ms) before
// its first glyph, while another setting of an open face only rescales its
// hints and drops its cached glyphs. A face draws the same glyphs in a
// setting whether it was opened in it or set to it. More than one face keeps
// the glyphs of the settings in use at once (a list's names, ranks and
// scores, the sizes best fit tries) instead of loading them again for every
// label. Twelve hold the leaderboard's rows (ranks, names and scores, each
// fitted through several sizes) in one frame: six left its first frame at
// 48 ms, twelve at 30 to 38 ms; opening them costs about 60 ms once, while the
// first scene loads.
constexpr size_t kFacesPerFile = 12;

struct Face {
    TTF_Font* font = nullptr;
    int pixelSize = 0, style = TTF_STYLE_NORMAL, outline = 0;
    uint64_t lastUse = 0;
};
struct FontFile {
    std::vector<Face> faces;
    bool failed = false;  // a file that cannot be opened is not tried again
};
// Never destroyed: faces stay open for the run (CloseAll closes them).
std::map<std::string, FontFile>& Files() {
    static auto* files = new std::map<std::string, FontFile>();
    return *files;
}
uint64_t g_uses = 0;

bool Started() {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Debug::LogError(std::string("SDL_ttf failed to start: ") + TTF_GetError());
    return false;
}

int TtfStyle(FontStyle style) {
    int s = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_ITALIC;
    return s;
}

bool Open(FontFile& file, const std::string& path, int pixelSize) {
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        Debug::LogError("Cannot open the font " + path + ": " + TTF_GetError());
        file.failed = true;
        return false;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    file.faces.push_back({f, pixelSize});
    return true;
}

// Each change drops the face's cached glyphs, so only what differs is set.
bool Set(Face& face, const std::string& path, int pixelSize, int style, int outline) {
    if (face.pixelSize != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) {
            Debug::LogError("Cannot size the font " + path + ": " + TTF_GetError());
            face.pixelSize = 0;
            return false;
        }
        face.pixelSize = pixelSize;
    }
    if (face.style != style) TTF_SetFontStyle(face.font, face.style = style);
    if (face.outline != outline) TTF_SetFontOutline(face.font, face.outline = outline);
    return true;
}

// The face in that setting, else a new one while there are fewer than
// kFacesPerFile, else the one used longest ago.
Face* Pick(FontFile& file, const std::string& path, int pixelSize, int style, int outline) {
    Face* oldest = nullptr;
    for (Face& face : file.faces) {
        if (face.pixelSize == pixelSize && face.style == style && face.outline == outline) return &face;
        if (!oldest || face.lastUse < oldest->lastUse) oldest = &face;
    }
    if (file.faces.size() < kFacesPerFile || !oldest) {
        if (!Open(file, path, pixelSize)) return nullptr;
        return &file.faces.back();
    }
    return oldest;
}

}  // namespace

const std::string& Font::DefaultPath() {
    static std::string resolved = Resolve();
    if (Override()) return *Override();
    return resolved;
}

void Font::SetDefaultPath(std::string path) { Override() = std::move(path); }

TTF_Font* Font::Get(const std::string& path, int pixelSize, FontStyle style, int outline) {
    if (path.empty() || pixelSize <= 0 || !Started()) return nullptr;
    FontFile& file = Files()[path];
    if (file.failed) return nullptr;
    const int ttfStyle = TtfStyle(style);
    outline = std::max(0, outline);
    Face* face = Pick(file, path, pixelSize, ttfStyle, outline);
    if (!face || !Set(*face, path, pixelSize, ttfStyle, outline)) return nullptr;
    face->lastUse = ++g_uses;
    return face->font;
}

void Font::Prepare(const std::string& path) {
    if (path.empty() || !Started()) return;
    FontFile& file = Files()[path];
    while (!file.failed && file.faces.size() < kFacesPerFile)
        if (Open(file, path, 20)) {
            int w = 0, h = 0;
            // "中A1": the Chinese and the Latin script
            TTF_SizeUTF8(file.faces.back().font, "\xE4\xB8\xAD" "A1", &w, &h);
        }
}

bool Font::HasGlyph(char32_t character) {
    const std::string& path = DefaultPath();
    if (path.empty() || !Started()) return true;
    FontFile& file = Files()[path];
    if (file.failed) return true;
    // Any face will do: the character map is the same in every setting, and
    // asking changes none.
    if (file.faces.empty() && !Open(file, path, 20)) return true;
    TTF_Font* face = file.faces.front().font;
#if SDL_TTF_MAJOR_VERSION * 1000000 + SDL_TTF_MINOR_VERSION * 1000 + SDL_TTF_PATCHLEVEL >= 2000018
    return TTF_GlyphIsProvided32(face, static_cast<Uint32>(character)) != 0;
#else
    return character <= 0xFFFF && TTF_GlyphIsProvided(face, static_cast<Uint16>(character)) != 0;
#endif
}

void Font::CloseAll() {
    for (auto& [path, file] : Files())
        for (Face& face : file.faces) TTF_CloseFont(face.font);
    Files().clear();
}

}  // namespace platform

#include "platform/render/Font.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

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
    return found;
}

std::string Resolve() {
    if (const char* env = std::getenv("CHICKSTYLE_FONT"); env && *env) {
        if (std::filesystem::exists(env)) return env;
        Debug::LogWarning(std::string("CHICKSTYLE_FONT names a missing file: ") + env);
    }
    std::string fc = FindWithFontconfig();
    if (!fc.empty()) return fc;
    if (std::filesystem::exists(kDebianPath)) return kDebianPath;
    Debug::LogError("No font for the game's text: install fonts-wqy-microhei or set CHICKSTYLE_FONT");
    return {};
}

using FaceKey = std::tuple<std::string, int, int, int>;
// Never destroyed: faces stay open for the run (CloseAll closes them).
std::map<FaceKey, TTF_Font*>& Faces() {
    static auto* faces = new std::map<FaceKey, TTF_Font*>();
    return *faces;
}

}  // namespace

const std::string& Font::DefaultPath() {
    static std::string resolved = Resolve();
    if (Override()) return *Override();
    return resolved;
}

void Font::SetDefaultPath(std::string path) { Override() = std::move(path); }

TTF_Font* Font::Get(const std::string& path, int pixelSize, FontStyle style, int outline) {
    if (path.empty() || pixelSize <= 0) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Debug::LogError(std::string("SDL_ttf failed to start: ") + TTF_GetError());
        return nullptr;
    }
    FaceKey key{path, pixelSize, static_cast<int>(style), outline};
    auto& faces = Faces();
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        Debug::LogError("Cannot open the font " + path + ": " + TTF_GetError());
        faces[key] = nullptr;
        return nullptr;
    }
    int s = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(f, s);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    faces[key] = f;
    return f;
}

void Font::CloseAll() {
    for (auto& [k, f] : Faces())
        if (f) TTF_CloseFont(f);
    Faces().clear();
}

}  // namespace platform

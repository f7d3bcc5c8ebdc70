#pragma once
// The game's font: WenQuanYi Micro Hei (Chinese and Latin), at Debian's
// path, else found through fontconfig; the environment variable
// CHICKSTYLE_FONT names another file. A few SDL_ttf faces are opened per
// file and set to the pixel size, style and outline width asked for.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Font {
public:
    // The file the game's text uses; empty if none was found (logged once).
    static const std::string& DefaultPath();
    // Overrides the default for the rest of the run (tests, settings).
    static void SetDefaultPath(std::string path);

    // A face of the file set to `pixelSize`, `style` and `outline`; nullptr
    // if the file cannot be opened. The pointer stays valid until
    // CloseAll(), but faces are shared: a later Get may change its setting,
    // so use it before asking for more than one other. A change of setting
    // drops a face's cached glyphs: draw what shares a setting together.
    static TTF_Font* Get(const std::string& path, int pixelSize, FontStyle style = FontStyle::Normal,
                         int outline = 0);
    // Opens the file's faces and lets FreeType do its one-time work for each
    // now (the auto-hinter's walk over the whole character map, the metrics
    // of the Chinese and the Latin script): labels call it while their scene
    // loads, so that the frames drawing the first labels do not pay for it.
    static void Prepare(const std::string& path);
    // Whether the default font draws `character` (a missing one shows as an
    // empty box); true when there is no font to ask, as nothing is drawn then.
    static bool HasGlyph(char32_t character);
    static void CloseAll();
};

}  // namespace platform

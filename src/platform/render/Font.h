#pragma once
// The game's font: WenQuanYi Micro Hei (Chinese and Latin), found through
// fontconfig, else at Debian's path; the environment variable
// CHICKSTYLE_FONT names another file. Opened SDL_ttf faces are shared per
// (file, pixel size, style, outline width).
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

    // A face at `pixelSize`; nullptr if the file cannot be opened. The face
    // stays valid until CloseAll().
    static TTF_Font* Get(const std::string& path, int pixelSize, FontStyle style = FontStyle::Normal,
                         int outline = 0);
    static void CloseAll();
};

}  // namespace platform

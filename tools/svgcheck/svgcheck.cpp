// svgcheck: rasterises every SVG under a folder exactly the way the game does
// (SDL_image's IMG_LoadSizedSVG_RW, i.e. nanosvg) and writes PNG previews, so an
// artist sees what the engine will really show and learns at once when a file uses
// something nanosvg silently drops or cannot parse.
//
// Build: g++ -std=c++20 -O2 -o /tmp/svgcheck tools/svgcheck/svgcheck.cpp $(pkg-config --cflags --libs sdl2 SDL2_image)
//
// Usage: svgcheck <svg-folder> <png-folder> [--width W] [--height H] [--scale S]
//   Without a size each file is drawn at its own width/height (the intended on-screen
//   size in logical pixels). --width/--height force one box (aspect kept); --scale
//   multiplies the natural size. Exit status 1 when any file fails to load, is empty
//   or draws nothing at all.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path in, out;
    int width = 0, height = 0;
    double scale = 1.0;
};

bool ParseArgs(int argc, char** argv, Options& o) {
    std::vector<std::string> pos;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) { std::fprintf(stderr, "missing value for %s\n", what); std::exit(2); }
            return argv[++i];
        };
        if (a == "--width") o.width = std::atoi(next("--width"));
        else if (a == "--height") o.height = std::atoi(next("--height"));
        else if (a == "--scale") o.scale = std::atof(next("--scale"));
        else pos.push_back(a);
    }
    if (pos.size() != 2) return false;
    o.in = pos[0];
    o.out = pos[1];
    return true;
}

// The natural size nanosvg would use; read from a first unscaled load.
bool NaturalSize(const fs::path& file, int& w, int& h) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return false;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, 0);
    SDL_RWclose(rw);
    if (!s) return false;
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    return true;
}

// A file that loads but paints no pixel is almost always a feature nanosvg ignored.
bool HasVisiblePixels(SDL_Surface* s) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!c) return false;
    bool any = false;
    SDL_LockSurface(c);
    for (int y = 0; y < c->h && !any; ++y) {
        const Uint8* row = static_cast<const Uint8*>(c->pixels) + y * c->pitch;
        for (int x = 0; x < c->w; ++x)
            if (row[x * 4 + 3] != 0) { any = true; break; }
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return any;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) {
        std::fprintf(stderr, "usage: %s <svg-folder> <png-folder> [--width W] [--height H] [--scale S]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 2;
    }
    IMG_Init(IMG_INIT_PNG);

    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(o.in))
        if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
    std::sort(files.begin(), files.end());

    int failed = 0;
    for (const auto& f : files) {
        int w = o.width, h = o.height;
        if (w == 0 && h == 0) {
            if (!NaturalSize(f, w, h)) {
                std::printf("FAIL %s: %s\n", f.string().c_str(), IMG_GetError());
                ++failed;
                continue;
            }
            w = static_cast<int>(w * o.scale + 0.5);
            h = static_cast<int>(h * o.scale + 0.5);
        }
        SDL_RWops* rw = SDL_RWFromFile(f.string().c_str(), "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!s) {
            std::printf("FAIL %s: %s\n", f.string().c_str(), IMG_GetError());
            ++failed;
            continue;
        }
        if (s->w <= 0 || s->h <= 0 || !HasVisiblePixels(s)) {
            std::printf("FAIL %s: draws nothing\n", f.string().c_str());
            SDL_FreeSurface(s);
            ++failed;
            continue;
        }
        fs::path rel = fs::relative(f, o.in);
        fs::path png = o.out / rel;
        png.replace_extension(".png");
        fs::create_directories(png.parent_path());
        if (IMG_SavePNG(s, png.string().c_str()) != 0) {
            std::printf("FAIL %s: cannot write %s: %s\n", f.string().c_str(), png.string().c_str(), IMG_GetError());
            ++failed;
        } else {
            std::printf("ok   %s  %dx%d\n", rel.string().c_str(), s->w, s->h);
        }
        SDL_FreeSurface(s);
    }
    std::printf("%zu files, %d failed\n", files.size(), failed);
    IMG_Quit();
    SDL_Quit();
    return failed ? 1 : 0;
}

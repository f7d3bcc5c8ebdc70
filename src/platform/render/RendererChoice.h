#pragma once
// Which way a window draws its frames. SDL offers an accelerated renderer
// wherever there is an OpenGL driver, and on a machine without a GPU that
// driver is a CPU rasteriser (Mesa's llvmpipe, softpipe or swrast): every
// triangle of the chick is then rasterised by the CPU each frame, several
// times slower than our own software path with its cached pictures. So the
// software path is taken there too, and the accelerated renderer only shows
// the finished screen. The one place that decides; a port that opens its
// window another way (a browser) asks it with the facts it has.
#include <string>

namespace platform {

enum class DrawPath {
    Software,     // our software renderer into a screen of our own, shown once a frame
    Accelerated,  // SDL's accelerated renderer draws everything
};

struct RendererFacts {
    std::string sdlName;      // SDL's name of the renderer ("opengl", "opengles2", "software", ...)
    bool sdlSoftware = false;  // SDL says it is its software renderer
    std::string glRenderer;   // the OpenGL context's renderer string, when there is one
};

class RendererChoice {
public:
    // `override` is the CHICKSTYLE_RENDERER setting: "software" or
    // "accelerated" force a path (for measurements and odd drivers); empty or
    // anything else leaves the choice to the facts.
    static DrawPath Choose(const RendererFacts& facts, const std::string& override = {});
    // Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
    static bool IsCpuRasteriser(const std::string& glRenderer);
    // The renderer string of the current OpenGL context; empty without one.
    static std::string CurrentGlRenderer();
    // The CHICKSTYLE_RENDERER environment setting (empty when unset).
    static std::string OverrideFromEnvironment();
    static const char* Name(DrawPath path);
};

}  // namespace platform

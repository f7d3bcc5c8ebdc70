/*
 * Picks a draw path by comparing lower-cased names. The functions that read the OpenGL context and
 * the environment only gather strings; Choose looks at nothing but its arguments, so a caller
 * collects the facts first and passes them in.
 */
#include "platform/render/RendererChoice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

// Takes unsigned char because std::tolower is undefined for the negative values a plain char can
// hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

bool RendererChoice::IsCpuRasteriser(const std::string& glRenderer) {
    const std::string r = Lower(glRenderer);
    // Mesa's llvmpipe, softpipe and the old swrast ("Software Rasterizer"),
    // Google's SwiftShader, Microsoft's GDI fallback.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "gdi generic"})
        if (r.find(name) != std::string::npos) return true;
    return false;
}

// The order of the tests matters: "accelerated" comes after the SDL test, so it can overrule the
// OpenGL string but not SDL's own software renderer. With "llvmpipe" as glRenderer, "Accelerated"
// gives Accelerated and an empty override gives Software.
DrawPath RendererChoice::Choose(const RendererFacts& facts, const std::string& override) {
    const std::string o = Lower(override);
    if (o == "software") return DrawPath::Software;
    if (facts.sdlSoftware || Lower(facts.sdlName) == "software") return DrawPath::Software;
    if (o == "accelerated") return DrawPath::Accelerated;
    return IsCpuRasteriser(facts.glRenderer) ? DrawPath::Software : DrawPath::Accelerated;
}

std::string RendererChoice::CurrentGlRenderer() {
    // Without a current context the result is empty, which matches no rasteriser name.
    if (!SDL_GL_GetCurrentContext()) return {};
    // glGetString(GL_RENDERER) without the GL headers: SDL hands out the entry point.
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* s = get ? get(kGlRenderer) : nullptr;
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

std::string RendererChoice::OverrideFromEnvironment() {
    const char* v = std::getenv("CHICKSTYLE_RENDERER");
    return v ? std::string(v) : std::string();
}

const char* RendererChoice::Name(DrawPath path) { return path == DrawPath::Software ? "software" : "accelerated"; }

}  // namespace platform

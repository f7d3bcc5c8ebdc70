#include "platform/render/RendererChoice.h"

#include <gtest/gtest.h>

using namespace platform;

// A window on a machine without a GPU must take our software path even when
// SDL offers its OpenGL renderer, because that renderer then rasterises every
// triangle on the CPU; a real GPU keeps the accelerated path.
TEST(RendererChoice, SoftwarePathWhereverTheRasteriserRunsOnTheCpu) {
    struct Case {
        RendererFacts facts;
        std::string override;
        DrawPath expected;
    };
    const Case cases[] = {
        {{"opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)"}, "", DrawPath::Software},
        {{"opengles2", false, "softpipe"}, "", DrawPath::Software},
        {{"opengl", false, "Mesa X11 swrast"}, "", DrawPath::Software},
        {{"opengl", false, "Software Rasterizer"}, "", DrawPath::Software},
        {{"opengles2", false, "Google SwiftShader"}, "", DrawPath::Software},
        {{"opengl", false, "GDI Generic"}, "", DrawPath::Software},
        {{"software", true, ""}, "", DrawPath::Software},
        {{"software", false, ""}, "", DrawPath::Software},
        {{"opengl", false, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"}, "", DrawPath::Accelerated},
        {{"opengl", false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, "", DrawPath::Accelerated},
        {{"direct3d11", false, ""}, "", DrawPath::Accelerated},
        // The setting forces a path; SDL's own software renderer cannot accelerate.
        {{"opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)"}, "accelerated", DrawPath::Accelerated},
        {{"opengl", false, "NVIDIA GeForce GTX 1060/PCIe/SSE2"}, "Software", DrawPath::Software},
        {{"software", true, ""}, "accelerated", DrawPath::Software},
        {{"opengl", false, "llvmpipe"}, "fast", DrawPath::Software},
        {{"opengl", false, "NVIDIA GeForce GTX 1060/PCIe/SSE2"}, "fast", DrawPath::Accelerated},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RendererChoice::Choose(c.facts, c.override), c.expected)
            << c.facts.sdlName << " / " << c.facts.glRenderer << " / " << c.override;
}

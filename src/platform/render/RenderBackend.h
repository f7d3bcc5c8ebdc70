#pragma once
// RenderBackend: the one place that talks to SDL_Renderer. Two modes share
// every code path:
//   - window: an SDL window (accelerated renderer when there is one, else
//     software), the 576 x 1024 picture drawn into a screen texture and
//     letterboxed into the resizable window at present time;
//   - headless: SDL's software renderer drawing into a 576 x 1024 surface,
//     with deterministic pixels and no display.
// All coordinates here are target pixels with the origin at the BOTTOM LEFT,
// y up; the flip to SDL's top-left rows happens inside, once.
//
// Textures are uploaded on first use and re-uploaded (only the changed
// rows) when their version changes; a stable scaled draw of a Texture2D is
// served from a copy resampled to the drawn size, so steady frames blit
// unscaled; transparent borders are skipped when drawing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Color;

namespace platform {

struct ScaledEntry;
struct ScaledKey;
struct MeshEntry;

// A vertex of a triangle list: target pixels (origin bottom left), colour
// multiplied into the texture, texture coordinate (v = 0 the bottom row).
struct RenderVertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
};

struct RenderStats {
    int copies = 0;        // unscaled and cached-scaled blits
    int scaledCopies = 0;  // blits SDL had to scale
    int geometry = 0;      // triangle lists
    int fills = 0;
    int ownBlendFills = 0;  // translucent fills blended into the software screen by our own loop
    int uploads = 0;
    int resamples = 0;     // scaled or tinted copies built for stable draws
    long long copyWork = 0;  // pixels of work on them and on mesh pictures (RenderSettings::copyBudgetPixels)
    int cachedMeshes = 0;  // meshes drawn from their cached picture
    int partialMeshUpdates = 0;  // cached pictures redrawn in part after a texture change
    int foldedUnderlays = 0;  // underlays drawn as part of their mesh's cached picture
    int liveTextures = 0;  // uploaded copies of textures that still exist (not reset by Reset)
    int releasedPictures = 0;  // pictures whose CPU pixels went once uploaded
    void Reset() {
        int live = liveTextures;
        *this = {};
        liveTextures = live;
    }
};

class RenderBackend {
public:
    static constexpr int kScreenWidth = 576;
    static constexpr int kScreenHeight = 1024;

    struct WindowOptions {
        std::string title = "Chick Style";
        int width = 450;
        int height = 800;
        bool fullscreen = false;
        bool vsync = true;
    };

    // Creates the backend and makes it the current one (replacing any).
    static RenderBackend* CreateHeadless();
    static RenderBackend* CreateWindowed(const WindowOptions& options);
    static RenderBackend* Current();
    static void Shutdown();

    ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    bool IsHeadless() const { return window_ == nullptr; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    const std::string& rendererName() const { return rendererName_; }
    // The software renderer (headless, or a window without acceleration):
    // the caches below pay off only there, except re-rasterising SVG at the
    // drawn size, which is done everywhere for sharpness.
    bool IsSoftware() const { return software_; }

    // ---- frame ----
    // Ages the caches; call once per drawn frame.
    void BeginFrame();
    // Window: shows the screen picture letterboxed. Headless: nothing.
    void Present();
    // A window position (SDL's logical coordinates, top left origin) to
    // screen coordinates (origin bottom left).
    static Vector2 LogicalToScreen(float x, float y) { return {x, kScreenHeight - y}; }

    // A frame the game stepped without drawing it (headless, nothing read
    // the screen): uploads, scaled copies and mesh pictures age as they do
    // in drawn frames.
    void SkipFrame();
    // Whether the screen shows the current state. Headless frames that are
    // not drawn leave it stale; reading the screen then draws it first
    // through the provider (the render system installs it).
    void MarkScreenStale() { screenStale_ = true; }
    void MarkScreenCurrent() { screenStale_ = false; }
    bool IsScreenStale() const { return screenStale_; }
    void SetScreenProvider(std::function<void()> provider) { screenProvider_ = std::move(provider); }
    void EnsureScreenCurrent();

    // ---- targets ----
    // nullptr is the screen. Returns false if the target cannot be created.
    bool SetTarget(RenderTexture* target);
    RenderTexture* target() const { return target_; }
    int targetWidth() const;
    int targetHeight() const;

    // ---- drawing (current target) ----
    void Clear(const Color& color);
    void FillRect(const Rect& rect, const Color& color);
    // Axis-aligned textured quad. `uv` selects the part of the texture
    // (0..1, v up); `tint` multiplies colour and alpha.
    void DrawTexture(const Texture& texture, const Rect& dst, const Rect& uv = {0, 0, 1, 1},
                     const Color& tint = Color::white());
    // Any quad: corners bottom-left, top-left, top-right, bottom-right of
    // the picture. Axis-aligned, unmirrored quads take the blit path.
    void DrawTextureQuad(const Texture& texture, const Vector2 corners[4], const Rect& uv = {0, 0, 1, 1},
                         const Color& tint = Color::white());
    // Triangle list; texture may be null (vertex colours only).
    void DrawGeometry(const Texture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    // The same, for a drawing that usually repeats unchanged (a mesh that
    // does not move): after it was seen unchanged in consecutive frames it
    // is kept as a picture and blitted. `owner` names the drawing (a
    // renderer's id and sub-mesh); 0 draws without the cache.
    void DrawGeometryCached(uint64_t owner, const Texture* texture, const RenderVertex* vertices, int vertexCount,
                            const int* indices, int indexCount);
    // Clip rectangle (target pixels, origin bottom left); none = whole target.
    void SetClip(const std::optional<Rect>& clip);

    // Copies `source` of the current target into `dst` at (destX, destY).
    void ReadPixels(const Rect& source, Texture2D& dst, int destX, int destY);
    // The current target as a new RGBA32 texture.
    std::shared_ptr<Texture2D> Capture();
    bool SaveScreenshot(const std::string& pngPath);

    // Upload now (normally done on first draw). Returns the SDL texture.
    SDL_Texture* Prepare(const Texture& texture);

    RenderStats stats;

    // The speed-ups' switches (RenderSettings.h); tests and benchmarks turn
    // them off to compare.
    RenderSettings settings;

    struct Impl;

private:
    RenderBackend();
    bool InitHeadless();
    bool InitScreenSurface();
    void ShowScreenTexture(SDL_Renderer* windowRenderer);
    bool InitWindow(const WindowOptions& options);
    void ApplyTarget();
    void Tick();
    void DropIdleUploads();
    bool BlendFillScreen(SDL_Rect r, const SDL_Color& c);
    static long long CopyCost(const RectInt& source, int dw, int dh);
    bool Unbudgeted() const;
    void SpendCopyWork(long long work);
    bool TakeCopyBudget(long long cost);
    int CopyRowsWithinBudget(long long cost, int dh, int rows);
    ScaledEntry* ScaledCopy(const Texture2D& texture, const RectInt& source, int width, int height, uint32_t tint);
    void BuildCopy(ScaledEntry& entry, const ScaledKey& key, const Texture2D& texture, const RectInt& source,
                   uint32_t tint);
    void UploadCopy(ScaledEntry& entry, Texture2D& copy, uint32_t tint);
    void UpdatePicture(MeshEntry& entry, const Texture2D& texture, const RectInt& changed);
    // A draw waiting to know whether a cached mesh with its texture follows:
    // the texture, where it goes (its bottom-left pixel) and the clip.
    struct Underlay {
        const Texture2D* texture = nullptr;
        int x = 0, y = 0;
        std::optional<Rect> clip;
    };
    void DrawTextureNow(const Texture& texture, const Rect& dst, const Rect& uv, const Color& tint);
    bool DeferAsUnderlay(const Texture& texture, const Rect& dst, const Rect& uv, const Color& tint);
    RectInt UnderlayArea(const Underlay& underlay);
    void FlushUnderlay();
    std::optional<Underlay> TakeUnderlay(const Texture* meshTexture);
    void DrawUnderlayNow(const Underlay& underlay);
    bool FoldUnderlay(MeshEntry& entry, const Underlay& underlay);
    void CompositeUnderlay(MeshEntry& entry, const Underlay& underlay, const RectInt& local);
    void Geometry(const Texture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                  int indexCount, bool replace, Vector2 shift);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // The screen pixels the software renderer draws into: headless, and a
    // window without an accelerated renderer, which uploads them to
    // `screenTexture_` on `presenter_` at Present.
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* screenTexture_ = nullptr;  // window screen (a target, or the upload of surface_)
    SDL_Renderer* presenter_ = nullptr;     // the window's own renderer when renderer_ draws into surface_
    RenderTexture* target_ = nullptr;
    std::string rendererName_;
    bool software_ = true;
    bool screenStale_ = false;
    bool providing_ = false;
    std::function<void()> screenProvider_;
    std::unique_ptr<Impl> impl_;
    std::optional<Underlay> underlay_;
    friend struct SdlTextureData;  // a texture that goes takes its waiting draw with it
};

}  // namespace platform

/*
 * Draws pictures, triangles and filled rectangles through an SDL renderer, shows the frame in a
 * window if there is one, and reads pixels back. Callers place things from the bottom left, and
 * rows are flipped to SDL's top-down order just before SDL is called. Prepare gives a texture its
 * SDL copy on first use and refreshes it when the picture's version moves on; the record it
 * attaches also holds the visible box and opacity that drawing uses to save blending. On the
 * software path the frame lives in surface_ and Present uploads it; otherwise it is drawn into
 * screenTexture_. One draw may be held back as the underlay, so operations that depend on order
 * flush it first.
 */
#include "platform/render/RenderBackend.h"

#include <SDL2/SDL.h>


#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "platform/core/Debug.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/RenderBackendState.h"
#include "platform/render/RendererChoice.h"
#include "platform/render/fastpaths/PictureCache.h"
#include "platform/render/fastpaths/PixelRows.h"
#include "platform/render/fastpaths/PrimitiveCulling.h"
#include "platform/render/fastpaths/Resample.h"
#include "platform/render/fastpaths/SurfaceBlend.h"

namespace platform {
using namespace backend;
namespace {

// g_owned holds the backend and g_current is a plain pointer to it. Both are set only after
// initialisation succeeds.
RenderBackend* g_current = nullptr;
std::unique_ptr<RenderBackend> g_owned;

}  // namespace

// Runs when a texture dies, and also when its backendData is reset or replaced. The weak owner
// must be tested before backend is touched, because backend is a raw pointer that dangles once the
// renderer has gone.
SdlTextureData::~SdlTextureData() {
    if (owner.expired() || !backend) return;  // the renderer went first and took its textures with it
    if (backend->impl_) backend->impl_->uploads.erase(this);  // null while the backend's caches go
    // The waiting draw goes before SetTarget below, which flushes the underlay and would otherwise
    // reach a picture that is being destroyed.
    if (backend->underlay_ && backend->underlay_->texture == texture) backend->underlay_.reset();
    if (backend->target() == texture) backend->SetTarget(nullptr);
    // tex is null when SDL could not create the texture. Prepare had not counted it yet in that
    // case, so the count drops only together with a real texture.
    if (tex) {
        SDL_DestroyTexture(tex);
        --backend->stats.liveTextures;
    }
}

namespace backend {

// Converts one region to ARGB for a locked SDL texture and gathers in st the box of visible pixels
// and whether every pixel is opaque. dst points at the region's first row, not the texture's. For
// an area with y 10 and height 4, output row 0 comes from picture row 13 and output row 3 from row
// 10.
void ConvertRegion(const Texture2D& t, const RectInt& area, uint8_t* dst, int pitch, RowStats& st) {
    const int W = t.width();
    const int bpp = t.bytesPerPixel();
    for (int j = 0; j < area.height; ++j) {
        const int y = area.yMax() - 1 - j;  // SDL rows go down, ours up
        auto* out = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(j) * pitch);
        const uint8_t* in = t.bytes() + (static_cast<size_t>(y) * W + area.x) * bpp;
        // Columns of the first and last visible pixel, counted from area.x; first stays -1 for a
        // blank row, which then leaves the box alone.
        int first = -1, last = -1;
        bool rowOpaque = true;
        switch (t.format()) {
            case TextureFormat::RGBA32:
                PixelRows::RgbaToArgb(in, out, area.width, first, last, rowOpaque);
                break;
            case TextureFormat::RGB24:
                for (int i = 0; i < area.width; ++i, in += 3) out[i] = ToArgb(in[0], in[1], in[2], 255);
                // This format has no alpha, so the whole row counts as visible and rowOpaque stays
                // true.
                first = 0, last = area.width - 1;
                break;
            case TextureFormat::RGBAFloat:
                for (int i = 0; i < area.width; ++i, in += 16) {
                    float c[4];
                    // Copied out because a byte pointer gives no promise of float alignment.
                    std::memcpy(c, in, sizeof c);
                    uint8_t a = Quantise(c[3]);
                    out[i] = ToArgb(Quantise(c[0]), Quantise(c[1]), Quantise(c[2]), a);
                    // Visibility is judged on the quantised alpha, the value SDL will blend with,
                    // so a faint float that becomes 0 does not widen the box.
                    if (a) {
                        if (first < 0) first = i;
                        last = i;
                    }
                    rowOpaque &= a == 255;
                }
                break;
        }
        st.opaque &= rowOpaque;
        if (first >= 0) {
            // The box is kept in whole-texture coordinates with inclusive edges, so partial
            // uploads can be merged with earlier ones.
            st.minX = std::min(st.minX, area.x + first);
            st.maxX = std::max(st.maxX, area.x + last);
            st.minY = std::min(st.minY, y);
            st.maxY = std::max(st.maxY, y);
        }
    }
}

// The region as its own RGBA32 texture.
Texture2D Crop(const Texture2D& t, const RectInt& r) {
    // Rows keep their bottom-up order. The RGBA32 branch indexes the pixels directly, so r must
    // lie inside t.
    Texture2D out(r.width, r.height, TextureFormat::RGBA32);
    Color32* d = out.Raw32();
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            if (t.format() == TextureFormat::RGBA32) {
                d[static_cast<size_t>(y) * r.width + x] = t.Raw32()[static_cast<size_t>(r.y + y) * t.width() + r.x + x];
            } else {
                d[static_cast<size_t>(y) * r.width + x] = Color32::From(t.GetPixel(r.x + x, r.y + y));
            }
        }
    return out;
}

// Multiplies colour and alpha in, as the renderer's colour and alpha
// modulation would when drawing.
void Tint(Texture2D& t, uint32_t argb) {
    const uint32_t a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
    Color32* p = t.Raw32();
    const size_t n = static_cast<size_t>(t.width()) * t.height();
    // Adding 127 rounds to the nearest value: 200 times 128 is 25600, plus 127 and divided by 255
    // gives 100. A factor of 255 leaves the channel unchanged, so a white opaque tint alters
    // nothing.
    auto mul = [](uint32_t x, uint32_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    for (size_t i = 0; i < n; ++i) p[i] = {mul(p[i].r, r), mul(p[i].g, g), mul(p[i].b, b), mul(p[i].a, a)};
}

// A negative maxX means no visible pixel was met, which gives an empty box. The edges are
// inclusive, hence the added 1: minX 3 and maxX 10 make a width of 8.
RectInt ContentOf(const RowStats& st) {
    if (st.maxX < 0) return {};
    return {st.minX, st.minY, st.maxX - st.minX + 1, st.maxY - st.minY + 1};
}

}  // namespace backend

// ---- creation ----------------------------------------------------------------

RenderBackend::RenderBackend() : impl_(std::make_unique<Impl>()) {}

// Tears down in order of dependence: caches, textures, renderers, the surface the software
// renderer draws into, then the window. It also cleans up after an initialisation that stopped
// halfway, so each handle is tested.
RenderBackend::~RenderBackend() {
    // reset() clears the pointer before it destroys the object, which is why SdlTextureData's
    // destructor checks impl_ for null.
    impl_.reset();  // scaled copies first, while the renderer lives
    if (renderer_) {
        // SDL leaks a little when a renderer goes while a target is set.
        SDL_SetRenderTarget(renderer_, nullptr);
        // With a presenter this texture belongs to presenter_, so it has to go before that
        // renderer is destroyed below.
        if (screenTexture_) SDL_DestroyTexture(screenTexture_);
        SDL_DestroyRenderer(renderer_);
    }
    if (presenter_) SDL_DestroyRenderer(presenter_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (g_current == this) g_current = nullptr;
}

RenderBackend* RenderBackend::Current() { return g_current; }

// The active render texture is let go while the backend still lives, so its record can unbind and
// free its SDL texture. Current() already returns null while the backend itself is destroyed.
void RenderBackend::Shutdown() {
    RenderTexture::active.reset();
    g_current = nullptr;
    g_owned.reset();
}

// The old backend is gone before the new one starts, so a failure leaves no backend at all and
// Current() returns null.
RenderBackend* RenderBackend::CreateHeadless() {
    Shutdown();
    std::unique_ptr<RenderBackend> b(new RenderBackend());
    if (!b->InitHeadless()) return nullptr;
    g_owned = std::move(b);
    g_current = g_owned.get();
    return g_current;
}

RenderBackend* RenderBackend::CreateWindowed(const WindowOptions& options) {
    Shutdown();
    std::unique_ptr<RenderBackend> b(new RenderBackend());
    // On failure b goes out of scope here and its destructor frees whatever InitWindow had managed
    // to create.
    if (!b->InitWindow(options)) return nullptr;
    g_owned = std::move(b);
    g_current = g_owned.get();
    return g_current;
}

// No window is made, so Present does nothing beyond flushing the waiting draw.
bool RenderBackend::InitHeadless() {
    if (!InitScreenSurface()) return false;
    Clear(Color::black());
    return true;
}

// Shared by the headless mode and the windowed software path. The renderer writes into surface_
// itself, in a format of four bytes per pixel, and BlendFillScreen relies on both when it writes
// pixels directly.
bool RenderBackend::InitScreenSurface() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Debug::LogError(std::string("Cannot create the software screen: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Debug::LogError(std::string("Cannot create the software renderer: ") + SDL_GetError());
        return false;
    }
    rendererName_ = "software";
    // Switches on whole-pixel vertices and primitive culling in Geometry, and lets DrawTextureNow
    // use resampled copies for any scaled or tinted picture.
    software_ = true;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

namespace {

// The renderer that shows a screen drawn by our software path. An OpenGL
// renderer on a CPU rasteriser costs 1.5 ms a frame for the upload and the
// scaled quad (llvmpipe, 2 cores); SDL's own software renderer writing
// straight into the window's pixels (not through the GL-backed framebuffer
// SDL would choose by default) costs a fraction of that. The accelerated
// renderer is opened again if that fails.
SDL_Renderer* SoftwarePresenter(SDL_Renderer* accelerated, Uint32 flags) {
#ifdef __EMSCRIPTEN__
    // A canvas that has a WebGL context cannot get a 2D one: WebGL shows the screen.
    (void)flags;
    return accelerated;
#endif
    // The window is fetched while its renderer still exists. SDL allows one renderer per window,
    // so the old one must go before another is created. Textures die with their renderer, so this
    // has to run before screenTexture_ is made.
    SDL_Window* window = SDL_RenderGetWindow(accelerated);
    SDL_DestroyRenderer(accelerated);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) {
        SDL_RenderSetLogicalSize(r, RenderBackend::kScreenWidth, RenderBackend::kScreenHeight);
        return r;
    }
    Debug::LogWarning(std::string("No software renderer for the window (") + SDL_GetError() +
                      "); the screen is shown through the accelerated one");
    // The accelerated renderer was already destroyed, so it is made anew with its first flags. A
    // null result is passed on, and InitWindow fails on it.
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (r) SDL_RenderSetLogicalSize(r, RenderBackend::kScreenWidth, RenderBackend::kScreenHeight);
    else Debug::LogError(std::string("Cannot create a renderer: ") + SDL_GetError());
    return r;
}

}  // namespace

// Opens the window, finds out which renderer SDL offers, then chooses between drawing with it and
// drawing in software. Each failure returns false with the members as they are; the destructor
// frees them.
bool RenderBackend::InitWindow(const WindowOptions& o) {
    // Video may already have been started elsewhere in the process, in which case it is left as it
    // is.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("Cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
        Debug::LogError(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    // The second attempt accepts SDL's software renderer, so a machine without acceleration still
    // gets a window.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        Debug::LogError(std::string("Cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    RendererFacts facts;
    SDL_RendererInfo info;
    // If the query fails, facts keeps its initial values and the choice is made from those.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        facts.sdlName = info.name;
        facts.sdlSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    facts.glRenderer = RendererChoice::CurrentGlRenderer();
    rendererName_ = facts.sdlName + (facts.glRenderer.empty() ? "" : " on " + facts.glRenderer);
    software_ = RendererChoice::Choose(facts, RendererChoice::OverrideFromEnvironment()) == DrawPath::Software;
    // Drawing is in logical screen units; SDL scales them to the window and centres them, leaving
    // bars where the proportions differ.
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    // Without a GPU (SDL's software renderer, or OpenGL on a CPU rasteriser)
    // the frame is drawn exactly as headless, into our own surface (the fast
    // paths that write the screen's pixels themselves need it), and only
    // uploaded to the window at Present.
    if (software_) {
        // A software renderer from SDL becomes the presenter as it stands; an accelerated one is
        // swapped by SoftwarePresenter, which may destroy it.
        presenter_ = facts.sdlSoftware ? renderer_ : SoftwarePresenter(renderer_, rflags);
        // Ownership has moved to presenter_. InitScreenSurface fills renderer_ again, and clearing
        // it here keeps the destructor from destroying one renderer twice if that step is never
        // reached.
        renderer_ = nullptr;
        if (!presenter_ || !InitScreenSurface()) return false;
        SDL_RendererInfo shown;
        // Set after InitScreenSurface, which writes its own plain name into rendererName_.
        rendererName_ = std::string("software, shown by ") + (SDL_GetRendererInfo(presenter_, &shown) == 0 ? shown.name : "?");
        if (!facts.sdlSoftware) rendererName_ += " (offered: " + facts.sdlName + " on " + facts.glRenderer + ")";
    }
    // The screen texture must belong to the renderer that draws in the window. It is streamed into
    // from surface_ on the software path and is a render target on the other.
    SDL_Renderer* owner = presenter_ ? presenter_ : renderer_;
    screenTexture_ = SDL_CreateTexture(owner, SDL_PIXELFORMAT_ARGB8888,
                                       presenter_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET,
                                       kScreenWidth, kScreenHeight);
    if (!screenTexture_) {
        Debug::LogError(std::string("Cannot create the screen texture: ") + SDL_GetError());
        return false;
    }
    // Linear filtering smooths the screen when the window has another size. Blending is off
    // because the finished screen simply replaces what lies under it.
    SDL_SetTextureScaleMode(screenTexture_, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(screenTexture_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Binds the screen texture first, so that the clear below lands in it and not in the window's
    // back buffer.
    ApplyTarget();
    Clear(Color::black());
    Debug::Log("Renderer: " + rendererName_);
    return true;
}

// ---- frame -------------------------------------------------------------------

void RenderBackend::BeginFrame() {
    // A draw still waiting for a mesh ends the last frame, as it would have.
    FlushUnderlay();
    // frame counts drawn frames only, while ticks, advanced in Tick, also counts the skipped ones.
    ++impl_->frame;
    impl_->copyPixelsThisFrame = 0;
    Tick();
}

// Ages the caches without starting a drawn frame, so a waiting underlay and the per-frame counters
// stay as they are.
void RenderBackend::SkipFrame() { Tick(); }

// Caches age by the frames the game steps, drawn or not: a headless play
// draws only for captures and screenshots, and entries of objects long gone
// (each visit of a scene has new ones) stayed until 120 more frames were drawn.
void RenderBackend::Tick() {
    const long long now = ++impl_->ticks;
    // Scaled copies and mesh pictures not drawn for two seconds are dropped.
    for (auto it = impl_->scaled.begin(); it != impl_->scaled.end();) {
        // At tick 500 an entry last used at tick 379 goes and one used at 380 stays.
        if (it->second.lastTick < now - 120) {
            // A scaled copy has to be released through FreeScaled before its entry is erased; a
            // mesh picture needs only the erase.
            impl_->FreeScaled(it->second);
            it = impl_->scaled.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = impl_->meshes.begin(); it != impl_->meshes.end();) {
        if (it->second.lastTick < now - 120) it = impl_->meshes.erase(it);
        else ++it;
    }
    // The sweep runs on every 60th tick, so an idle upload can outstay the setting by up to 59
    // ticks. A setting of 0 turns it off.
    if (settings.dropIdleUploadsAfterFrames > 0 && now % 60 == 0) DropIdleUploads();
}

// A picture keeps its own pixels, so its SDL copy can go while nothing draws
// it and be uploaded again when something does. The player's face, outfit,
// hair and location stay loaded through scenes that do not show them, and a
// closed pop-up's pictures stay until their scene goes: without this each of
// them held its pixels twice. Render targets are their own pixels and stay.
void RenderBackend::DropIdleUploads() {
    // Collected first and released afterwards, because releasing a record erases it from uploads
    // and would upset the loop over that set.
    std::vector<SdlTextureData*> idle;
    for (SdlTextureData* d : impl_->uploads) {
        // Prepare stamps lastUse. With a setting of 600 at tick 1000, a picture used at tick 400
        // or later stays.
        if (d->isTarget || d->lastUse >= impl_->ticks - settings.dropIdleUploadsAfterFrames) continue;
        // A picture whose own pixels went keeps its upload: it is the only copy.
        const auto* t2 = dynamic_cast<const Texture2D*>(d->texture);
        if (!t2 || !t2->pixelsReleased()) idle.push_back(d);
    }
    // The next Prepare finds no record and uploads the whole picture again.
    for (SdlTextureData* d : idle) d->texture->backendData.reset();  // takes it out of `uploads`
}

// Ends the frame. The software path copies surface_ into the window's texture, while the
// accelerated path draws the screen texture into the window and then binds the former target
// again.
void RenderBackend::Present() {
    FlushUnderlay();
    if (!window_) return;
    if (presenter_) {
        // SDL may still hold batched drawing commands; they must reach surface_ before its pixels
        // are copied.
        SDL_RenderFlush(renderer_);
        SDL_UpdateTexture(screenTexture_, nullptr, surface_->pixels, surface_->pitch);
        ShowScreenTexture(presenter_);
        return;
    }
    RenderTexture* keep = target_;
    SDL_SetRenderTarget(renderer_, nullptr);
    ShowScreenTexture(renderer_);
    target_ = keep;
    // Rebinds the picture being drawn into, so that later draws do not go to the window's back
    // buffer.
    ApplyTarget();
}

// Clears to black before the copy so that the bars around the logical screen hold no leftovers.
// The clip is lifted so the whole screen texture shows.
void RenderBackend::ShowScreenTexture(SDL_Renderer* windowRenderer) {
    SDL_RenderSetClipRect(windowRenderer, nullptr);
    SDL_SetRenderDrawColor(windowRenderer, 0, 0, 0, 255);
    SDL_RenderClear(windowRenderer);
    SDL_RenderCopy(windowRenderer, screenTexture_, nullptr, nullptr);
    SDL_RenderPresent(windowRenderer);
}

// Has the screen redrawn only when someone wants to read it. The providing_ flag stops recursion:
// if the provider itself reads the screen, the inner call returns at once.
void RenderBackend::EnsureScreenCurrent() {
    if (!screenStale_ || providing_ || !screenProvider_) return;
    providing_ = true;
    RenderTexture* keep = target_;
    // The provider draws the screen, whatever target was bound; that target is bound again
    // afterwards, but without its clip, since SetTarget resets it.
    SetTarget(nullptr);
    screenProvider_();
    screenStale_ = false;
    SetTarget(keep);
    providing_ = false;
}

// ---- targets -----------------------------------------------------------------

bool RenderBackend::SetTarget(RenderTexture* target) {
    // The waiting draw belongs to the target bound until now, so it must land before the switch.
    FlushUnderlay();
    // When the target cannot be prepared, the call ends here without binding it.
    if (target && !Prepare(*target)) return false;
    target_ = target;
    // The clip was given in the old target's coordinates, so it does not carry over.
    impl_->clip.reset();
    ApplyTarget();
    return true;
}

// Passes target_ on to SDL. A null texture means the renderer's own output, which is surface_ on
// the software path and when headless. On the accelerated path the screen is screenTexture_
// instead. SDL's clip is lifted as well, but impl_->clip is not touched.
void RenderBackend::ApplyTarget() {
    SDL_Texture* t = nullptr;
    if (target_) {
        auto* d = static_cast<SdlTextureData*>(target_->backendData.get());
        t = d ? d->tex : nullptr;
    } else if (!presenter_) {
        t = screenTexture_;
    }
    SDL_SetRenderTarget(renderer_, t);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// These follow the bound target, because the flip from bottom-left to SDL coordinates needs the
// height of the picture being drawn into.
int RenderBackend::targetWidth() const { return target_ ? target_->width() : kScreenWidth; }
int RenderBackend::targetHeight() const { return target_ ? target_->height() : kScreenHeight; }

// ---- textures ----------------------------------------------------------------

SDL_Texture* RenderBackend::Prepare(const Texture& texture) {
    // Returns an SDL texture that matches the picture, working in three steps: make or replace the
    // record, bring the filter up to date, and upload pixels if the version changed. Null means an
    // empty size or a failed creation, and callers then draw nothing.
    auto* d = dynamic_cast<SdlTextureData*>(texture.backendData.get());
    const int W = texture.width(), H = texture.height();
    if (W <= 0 || H <= 0) return nullptr;
    bool fresh = false;
    // A record is replaced if it is missing, if it was made by a backend that has since gone, or
    // if the picture changed size. Comparing the owner with alive tells the present backend from
    // an earlier one.
    if (!d || d->owner.lock() != impl_->alive || d->w != W || d->h != H) {
        // Clearing target_ first keeps the old record's destructor from calling SetTarget in the
        // middle of the replacement.
        if (d && d->owner.lock() == impl_->alive && d->isTarget && target_ == &texture) target_ = nullptr;
        auto nd = std::make_unique<SdlTextureData>();
        nd->owner = impl_->alive;
        nd->backend = this;
        nd->texture = &texture;
        nd->w = W, nd->h = H;
        nd->isTarget = dynamic_cast<const RenderTexture*>(&texture) != nullptr;
        nd->tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    nd->isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING, W, H);
        if (!nd->tex) {
            Debug::LogError(std::string("Cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
        if (nd->isTarget) {
            // A new target starts transparent, like a fresh off-screen picture.
            nd->content = {0, 0, W, H};
            // Only SDL's binding is switched for the clear; target_ and the stored clip keep their
            // values.
            SDL_Texture* keep = SDL_GetRenderTarget(renderer_);
            SDL_SetRenderTarget(renderer_, nd->tex);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            SDL_SetRenderTarget(renderer_, keep);
        }
        ++stats.liveTextures;
        // uploads holds raw pointers; the record's destructor takes its own out again.
        impl_->uploads.insert(nd.get());
        // The assignment destroys the old record, if there was one, and with it the old SDL
        // texture.
        texture.backendData = std::move(nd);
        d = static_cast<SdlTextureData*>(texture.backendData.get());
        fresh = true;
    }
    d->lastUse = impl_->ticks;
    if (d->filter != texture.filterMode || fresh) {
        d->filter = texture.filterMode;
        SDL_SetTextureScaleMode(d->tex, d->filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    auto* t2 = dynamic_cast<const Texture2D*>(&texture);
    // A render target has no pixels of its own to upload, and a picture whose version is unchanged
    // is already up to date.
    if (!t2 || (!fresh && d->version == t2->version())) return d->tex;

    RectInt area = t2->TakeUploadArea();
    const RectInt all{0, 0, W, H};
    // A new SDL texture has no contents yet, so it needs every pixel. A changed version without a
    // recorded area is treated as a change everywhere.
    if (fresh || area.empty()) area = all;
    area = area.Intersect(all);
    SDL_Rect r = ToSdl(area, H);
    void* pixels = nullptr;
    int pitch = 0;
    // A locked area is write-only and its old pixels are not promised to be there, so
    // ConvertRegion has to fill every pixel of it.
    if (SDL_LockTexture(d->tex, &r, &pixels, &pitch) != 0) {
        Debug::LogError(std::string("Cannot upload a texture: ") + SDL_GetError());
        return d->tex;
    }
    RowStats st;
    ConvertRegion(*t2, area, static_cast<uint8_t*>(pixels), pitch, st);
    SDL_UnlockTexture(d->tex);
    // A whole upload gives the exact box and opacity. A partial one sees only its own area, so it
    // can widen the box or clear opaque, never the reverse. If the right half of a picture is
    // wiped, the box keeps its full width: that costs some blending but hides nothing.
    if (area == all) {
        d->content = ContentOf(st);
        d->opaque = st.opaque;
    } else {
        d->content = d->content.Union(ContentOf(st));
        d->opaque = d->opaque && st.opaque;
    }
    // Each entry notes the version before, the version after and the area that changed between
    // them. A new texture starts the list afresh, and beyond 16 entries the oldest is dropped.
    if (fresh) d->changes.clear();
    else d->changes.push_back({d->version, t2->version(), area});
    if (d->changes.size() > 16) d->changes.erase(d->changes.begin());
    d->version = t2->version();
    ++stats.uploads;
    // The picture may give up its own pixels only after a full upload. From then on the SDL copy
    // is the only one, and DropIdleUploads leaves it alone.
    if (settings.releaseRemakeablePixels && area == all && t2->ReleasePixels()) ++stats.releasedPictures;
    return d->tex;
}

// Makes the SDL texture ahead of the first draw; returns false when there is no backend or SDL
// fails.
bool RenderTexture::Create() {
    auto* b = RenderBackend::Current();
    return b && b->Prepare(*this) != nullptr;
}

// The record's destructor unbinds this texture if it is the current target. A later Prepare makes
// a new, transparent one.
void RenderTexture::Release() { backendData.reset(); }

bool RenderTexture::IsCreated() const { return backendData != nullptr; }

// ---- drawing -----------------------------------------------------------------

void RenderBackend::Clear(const Color& c) {
    FlushUnderlay();
    // The clip is lifted so that the whole target is cleared; SetClip then restores the stored
    // one.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Quantise(c.r), Quantise(c.g), Quantise(c.b), Quantise(c.a));
    SDL_RenderClear(renderer_);
    SetClip(impl_->clip);
}

void RenderBackend::SetClip(const std::optional<Rect>& clip) {
    // A waiting draw was issued under the old clip and must land before it changes. Setting the
    // same clip again leaves it waiting.
    if (clip != impl_->clip) FlushUnderlay();
    impl_->clip = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Edges are rounded, not the width, then clamped to the target. On a target 600 high, a clip
    // from y 100 to 150 becomes SDL's y 450 with height 50.
    int x0 = static_cast<int>(std::lround(clip->x)), x1 = static_cast<int>(std::lround(clip->xMax()));
    int y0 = static_cast<int>(std::lround(clip->y)), y1 = static_cast<int>(std::lround(clip->yMax()));
    x0 = std::clamp(x0, 0, targetWidth()), x1 = std::clamp(x1, 0, targetWidth());
    y0 = std::clamp(y0, 0, targetHeight()), y1 = std::clamp(y1, 0, targetHeight());
    // SDL treats an empty clip rectangle as "no clipping"; keep one pixel
    // off-target instead so that nothing shows.
    SDL_Rect r = (x1 > x0 && y1 > y0) ? SDL_Rect{x0, targetHeight() - y1, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void RenderBackend::FillRect(const Rect& rect, const Color& c) {
    FlushUnderlay();
    // Rounding both edges makes neighbours meet: a rectangle from 10.4 to 15.6 covers pixels 10 up
    // to 16, and one that begins at 15.6 starts at 16.
    int x0 = static_cast<int>(std::lround(rect.x)), x1 = static_cast<int>(std::lround(rect.xMax()));
    int y0 = static_cast<int>(std::lround(rect.y)), y1 = static_cast<int>(std::lround(rect.yMax()));
    if (x1 <= x0 || y1 <= y0 || c.a <= 0) return;
    const SDL_Color q{Quantise(c.r), Quantise(c.g), Quantise(c.b), Quantise(c.a)};
    SDL_Rect r{x0, targetHeight() - y1, x1 - x0, y1 - y0};
    ++stats.fills;
    // Only translucent fills try the direct path; an opaque one needs no blending and goes to SDL.
    if (c.a < 1 && BlendFillScreen(r, q)) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, q.r, q.g, q.b, q.a);
    SDL_RenderFillRect(renderer_, &r);
}

// Blends a fill straight into the software screen. r is already in SDL's top-down coordinates.
// False means that nothing was done and the caller must fill through SDL.
bool RenderBackend::BlendFillScreen(SDL_Rect r, const SDL_Color& c) {
    // Only the software screen is our own surface; targets and GPU windows keep SDL's fill.
    if (!settings.ownScreenFills || target_ || !surface_) return false;
    ++stats.ownBlendFills;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        // Nothing is left inside the clip, so the fill counts as done and SDL must not be asked to
        // repeat it.
        if (!SDL_IntersectRect(&r, &clip, &r)) return true;
    }
    const SDL_Rect all{0, 0, surface_->w, surface_->h};
    // The pixel address below is computed from r, so r has to lie within the surface.
    if (!SDL_IntersectRect(&r, &all, &r)) return true;
    SDL_RenderFlush(renderer_);  // what SDL still holds lands first
    auto* pixels = static_cast<uint8_t*>(surface_->pixels) + static_cast<long>(r.y) * surface_->pitch + r.x * 4;
    BlendFillArgb8888(pixels, surface_->pitch, r.w, r.h, c.r, c.g, c.b, c.a);
    return true;
}

void RenderBackend::DrawTexture(const Texture& texture, const Rect& dst, const Rect& uv, const Color& tint) {
    FlushUnderlay();
    // When this returns true the draw has been taken over for later and must not be made now.
    if (DeferAsUnderlay(texture, dst, uv, tint)) return;
    DrawTextureNow(texture, dst, uv, tint);
}

// Cuts the source to the texture, rounds both sides to pixels, swaps in a resampled copy where one
// is ready, trims transparent borders and then makes one SDL copy.
void RenderBackend::DrawTextureNow(const Texture& texture, const Rect& dst, const Rect& uv, const Color& tint) {
    if (dst.width <= 0 || dst.height <= 0 || tint.a <= 0) return;
    if (uv.width <= 0 || uv.height <= 0) {
        // Mirrored: the triangle path handles it.
        Vector2 c[4] = {{dst.x, dst.y}, {dst.x, dst.yMax()}, {dst.xMax(), dst.yMax()}, {dst.xMax(), dst.y}};
        RenderVertex v[4];
        Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
        for (int i = 0; i < 4; ++i) v[i] = {c[i], tint, uvs[i]};
        // The corners run bottom left, top left, top right, bottom right, and the two triangles
        // share the diagonal from 0 to 2.
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        DrawGeometry(&texture, v, 4, idx, 6);
        return;
    }
    SDL_Texture* tex = Prepare(texture);
    if (!tex) return;
    auto* d = static_cast<SdlTextureData*>(texture.backendData.get());
    const float W = static_cast<float>(d->w), H = static_cast<float>(d->h);
    if (!d->isTarget && d->content.empty()) return;  // nothing visible

    // Source in texture pixels, clamped to the texture; the destination
    // shrinks with it.
    float sx0 = uv.x * W, sx1 = uv.xMax() * W, sy0 = uv.y * H, sy1 = uv.yMax() * H;
    // Destination pixels per source pixel, taken before clamping so that cutting the source does
    // not change the scale.
    const float kx = dst.width / (sx1 - sx0), ky = dst.height / (sy1 - sy0);
    Rect d0 = dst;
    {
        // With a texture 100 wide, uv from -0.5 to 1.5 and a destination 200 wide, the source runs
        // from -50 to 150 at scale 1. It is cut to 0 to 100, and the destination moves right by 50
        // and becomes 100 wide.
        float tx0 = std::max(sx0, 0.0f), tx1 = std::min(sx1, W), ty0 = std::max(sy0, 0.0f), ty1 = std::min(sy1, H);
        if (tx1 <= tx0 || ty1 <= ty0) return;
        d0 = {dst.x + (tx0 - sx0) * kx, dst.y + (ty0 - sy0) * ky, (tx1 - tx0) * kx, (ty1 - ty0) * ky};
        sx0 = tx0, sx1 = tx1, sy0 = ty0, sy1 = ty1;
    }
    // Whole pixels: a picture drawn at its own size lands on the pixel grid.
    auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    int ix0 = px(d0.x), ix1 = px(d0.xMax()), iy0 = px(d0.y), iy1 = px(d0.yMax());
    int jx0 = px(sx0), jx1 = px(sx1), jy0 = px(sy0), jy1 = px(sy1);
    if (ix1 <= ix0 || iy1 <= iy0 || jx1 <= jx0 || jy1 <= jy0) return;
    const int dw = ix1 - ix0, dh = iy1 - iy0, sw = jx1 - jx0, sh = jy1 - jy0;
    const int th = targetHeight();

    SDL_Texture* use = tex;
    RectInt source{jx0, jy0, sw, sh};  // in the texture used, origin bottom left
    RectInt content = d->isTarget ? RectInt{0, 0, d->w, d->h} : d->content;
    int useH = d->h;
    bool opaque = d->opaque && !d->isTarget;
    bool scaled = dw != sw || dh != sh;
    auto* t2 = dynamic_cast<const Texture2D*>(&texture);
    Color32 q = Color32::From(tint);
    const uint32_t tint32 = ToArgb(q.r, q.g, q.b, q.a);
    const bool tinted = tint32 != 0xFFFFFFFFu;
    Color drawTint = tint;
    // In software any scaled or tinted picture may use a copy. On a GPU only a scaled picture with
    // a vectorSource qualifies, and only while its version still equals vectorVersion.
    const bool worthIt = software_ || (scaled && t2 && t2->vectorSource && t2->vectorVersion == t2->version());
    if ((scaled || tinted) && t2 && settings.stableFramesBeforeResample > 0 && worthIt) {
        // Null means there is no copy to use, and SDL scales and tints the original as usual.
        if (ScaledEntry* e = ScaledCopy(*t2, source, dw, dh, tint32)) {
            // The copy already has the tint in its pixels and the exact destination size, so it is
            // drawn in plain white and one to one. The box, height and opacity must come from the
            // copy as well.
            drawTint = Color::white();
            use = e->tex;
            source = {0, 0, dw, dh};
            content = e->content;
            useH = dh;
            opaque = e->opaque;
            scaled = false;
        }
    }
    // Skip the transparent border: it costs as much to blend as any pixel.
    RectInt vis = source.Intersect(content);
    if (vis.empty()) return;
    SDL_Rect sr = ToSdl(vis, useH);
    SDL_Rect dr;
    if (!scaled) {
        // The destination moves by as much as the border trimmed off. On a target 600 high with
        // iy0 100, a visible part whose top lies 50 above the source's bottom starts at SDL row
        // 450.
        dr = {ix0 + (vis.x - source.x), th - (iy0 + (vis.yMax() - source.y)), vis.width, vis.height};
    } else {
        // The trimmed edges are scaled and then rounded. At 100 source pixels to 150 destination
        // pixels, a visible span from 10 to 30 lands on 15 to 45.
        const float fx = static_cast<float>(dw) / sw, fy = static_cast<float>(dh) / sh;
        int x0 = ix0 + px((vis.x - source.x) * fx), x1 = ix0 + px((vis.xMax() - source.x) * fx);
        int y0 = iy0 + px((vis.y - source.y) * fy), y1 = iy0 + px((vis.yMax() - source.y) * fy);
        if (x1 <= x0 || y1 <= y0) return;
        dr = {x0, th - y1, x1 - x0, y1 - y0};
    }
    const uint8_t a = Quantise(drawTint.a);
    // Colour and alpha modulation stay on an SDL texture between draws, so they are set again for
    // each copy.
    SDL_SetTextureColorMod(use, Quantise(drawTint.r), Quantise(drawTint.g), Quantise(drawTint.b));
    SDL_SetTextureAlphaMod(use, a);
    // Blending is skipped only if both the picture and the tint are fully opaque.
    SDL_SetTextureBlendMode(use, opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, use, &sr, &dr);
    if (scaled) ++stats.scaledCopies;
    else ++stats.copies;
}

void RenderBackend::DrawTextureQuad(const Texture& texture, const Vector2 c[4], const Rect& uv, const Color& tint) {
    if (Near(c[0].x, c[1].x) && Near(c[2].x, c[3].x) && Near(c[0].y, c[3].y) && Near(c[1].y, c[2].y) &&
        c[2].x > c[0].x && c[1].y > c[0].y) {
        // An upright, unmirrored quad is a plain rectangle and takes the copy path with its
        // trimming and resampling; any other shape goes through triangles.
        DrawTexture(texture, {c[0].x, c[0].y, c[2].x - c[0].x, c[1].y - c[0].y}, uv, tint);
        return;
    }
    RenderVertex v[4];
    Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
    for (int i = 0; i < 4; ++i) v[i] = {c[i], tint, uvs[i]};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(&texture, v, 4, idx, 6);
}

void RenderBackend::DrawGeometry(const Texture* texture, const RenderVertex* v, int n, const int* indices, int ni) {
    FlushUnderlay();
    // Geometry does not flush the underlay itself, so this entry does it first.
    Geometry(texture, v, n, indices, ni, false, {0, 0});
}

// Converts vertices to SDL's form and draws them. replace overwrites the target instead of
// blending; shift moves every vertex, in bottom-left coordinates.
void RenderBackend::Geometry(const Texture* texture, const RenderVertex* v, int n, const int* indices, int ni,
                             bool replace, Vector2 shift) {
    if (n <= 0 || ni <= 0) return;
    SDL_Texture* tex = texture ? Prepare(*texture) : nullptr;
    if (texture && !tex) return;
    const float th = static_cast<float>(targetHeight());
    // The vertex buffer is kept between calls so that its storage is reused.
    auto& sv = impl_->vertices;
    sv.resize(static_cast<size_t>(n));
    bool allOpaque = true;
    for (int i = 0; i < n; ++i) {
        const RenderVertex& s = v[i];
        float x = s.position.x + shift.x, y = th - (s.position.y + shift.y);
        // SDL's software renderer blits a triangle pair that forms a rectangle
        // with truncated edges, which leaves unpainted columns between cells
        // at fractional positions; whole pixels make neighbours meet.
        if (software_) x = std::round(x), y = std::round(y);
        sv[static_cast<size_t>(i)] = {{x, y},
                                      {Quantise(s.color.r), Quantise(s.color.g), Quantise(s.color.b), Quantise(s.color.a)},
                                      {s.uv.x, 1.0f - s.uv.y}};
        allOpaque &= s.color.a >= 1;
    }
    const auto* d = tex ? static_cast<SdlTextureData*>(texture->backendData.get()) : nullptr;
    // Blending is needed unless the caller replaces, or an opaque picture is drawn with opaque
    // vertices. Shapes without a texture are blended unless replaced, and so are render targets,
    // whose opacity is not known.
    const bool blended = !replace && !(d && d->opaque && allOpaque && !d->isTarget);
    if (tex) {
        // The tint travels in the vertex colours here, so modulation left over from an earlier
        // copy is reset.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    ++stats.geometry;
    // Culling works on whole triangles, so an index count that is not a multiple of 3 goes to SDL
    // as it is.
    if (!software_ || !settings.cullHiddenPrimitives || ni % 3 != 0) {
        SDL_RenderGeometry(renderer_, tex, sv.data(), n, indices, ni);
        return;
    }
    // Only the primitives that can show (see VisiblePrimitives).
    SDL_Rect visible{0, 0, targetWidth(), targetHeight()};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_Rect keepClip{};
    if (clipped) {
        SDL_RenderGetClipRect(renderer_, &keepClip);
        if (!SDL_IntersectRect(&visible, &keepClip, &visible)) return;
    }
    // Fills the list with pairs of first index and index count, in drawing order.
    VisiblePrimitives(sv.data(), indices, ni, visible, impl_->primitives);
    // Blended textured triangles are trimmed to where the texture shows (see
    // TrimToContent); a render target's content is not tracked.
    const bool trim = d && !d->isTarget && blended && !(d->content == RectInt{0, 0, d->w, d->h});
    // In SDL's texel rows (top down), widened by four texels for SDL's truncations.
    const SDL_FRect content{static_cast<float>(d ? d->content.x : 0) - 4,
                            static_cast<float>(d ? d->h - d->content.yMax() : 0) - 4,
                            static_cast<float>(d ? d->content.width : 0) + 8,
                            static_cast<float>(d ? d->content.height : 0) + 8};
    // Consecutive primitives go to SDL in one call: a run that starts where
    // SDL's pairing starts afresh is paired as before.
    int runFirst = 0, runCount = 0;
    // Draws the pending run. It has to be called before a triangle is drawn on its own, or later
    // triangles would overtake earlier ones.
    auto flush = [&] {
        if (runCount) SDL_RenderGeometry(renderer_, tex, sv.data(), n, indices + runFirst, runCount);
        runCount = 0;
    };
    for (const auto& [first, count] : impl_->primitives) {
        if (trim && count == 3) {
            SDL_Rect box;
            const Trim t = TrimToContent(sv.data(), indices + first, static_cast<float>(d->w), static_cast<float>(d->h),
                                         content, visible, box);
            if (t == Trim::Nothing) {
                flush();
                continue;
            }
            if (t == Trim::Part) {
                flush();
                // Clips this single triangle to the box where its picture shows, then restores the
                // caller's clip, or none if there was none.
                SDL_RenderSetClipRect(renderer_, &box);
                SDL_RenderGeometry(renderer_, tex, sv.data(), n, indices + first, 3);
                SDL_RenderSetClipRect(renderer_, clipped ? &keepClip : nullptr);
                continue;
            }
        }
        // Runs join only when the indices touch: (0, 6) and (6, 3) become one call of 9 indices,
        // while (12, 3) after them starts a new run.
        if (runCount && runFirst + runCount == first) {
            runCount += count;
        } else {
            flush();
            runFirst = first, runCount = count;
        }
    }
    flush();
}

// ---- reading -----------------------------------------------------------------

void RenderBackend::ReadPixels(const Rect& source, Texture2D& dst, int destX, int destY) {
    FlushUnderlay();
    // The screen may be out of date because it is redrawn on demand; a render target has no
    // provider.
    if (!target_) EnsureScreenCurrent();
    const int tw = targetWidth(), th = targetHeight();
    int sx = static_cast<int>(std::lround(source.x)), sy = static_cast<int>(std::lround(source.y));
    int sw = static_cast<int>(std::lround(source.width)), sh = static_cast<int>(std::lround(source.height));
    // Clip to the target, then to the destination, moving both origins together.
    RectInt src = RectInt{sx, sy, sw, sh}.Intersect({0, 0, tw, th});
    // If the source starts at x -5 and is 20 wide, it is cut to 0 with width 15, and the
    // destination origin moves right by 5 so each pixel still lands where it would have.
    int ox = destX + (src.x - sx), oy = destY + (src.y - sy);
    RectInt dArea = RectInt{ox, oy, src.width, src.height}.Intersect({0, 0, dst.width(), dst.height()});
    if (dArea.empty()) return;
    // What the destination cut off is taken from the source too, so both areas have the same size
    // from here on.
    src = {src.x + (dArea.x - ox), src.y + (dArea.y - oy), dArea.width, dArea.height};
    auto& buf = impl_->scratch;
    if (dst.format() == TextureFormat::RGBAFloat) {
        buf.resize(static_cast<size_t>(src.width) * src.height);
        SDL_Rect r = ToSdl(src, th);
        if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, buf.data(), src.width * 4) != 0) {
            Debug::LogError(std::string("ReadPixels failed: ") + SDL_GetError());
            return;
        }
        std::vector<Color> colors(static_cast<size_t>(src.width) * src.height);
        for (int j = 0; j < src.height; ++j) {
            // SDL's first row is the top one, while SetPixels is handed rows from the bottom up.
            const uint32_t* row = buf.data() + static_cast<size_t>(src.height - 1 - j) * src.width;
            for (int i = 0; i < src.width; ++i) {
                uint32_t p = row[i];
                colors[static_cast<size_t>(j) * src.width + i] = {((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f,
                                                                  (p & 255) / 255.0f, (p >> 24) / 255.0f};
            }
        }
        dst.SetPixels(dArea.x, dArea.y, dArea.width, dArea.height, colors);
        return;
    }
    // A band of rows at a time, so that the buffer stays small (a whole
    // screen's would be 2.4 MB kept for the run) and in the cache.
    constexpr int kBandRows = 32;
    const int bpp = dst.bytesPerPixel();
    uint8_t* base = dst.bytes();
    buf.resize(static_cast<size_t>(src.width) * std::min(kBandRows, src.height));
    // Bands go from the bottom up: 70 rows are read as 32, 32 and 6. A failed read stops here and
    // leaves the bands already copied in place.
    for (int y0 = 0; y0 < src.height; y0 += kBandRows) {
        const int n = std::min(kBandRows, src.height - y0);
        SDL_Rect r = ToSdl({src.x, src.y + y0, src.width, n}, th);
        if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, buf.data(), src.width * 4) != 0) {
            Debug::LogError(std::string("ReadPixels failed: ") + SDL_GetError());
            return;
        }
        // SDL's rows run top down.
        for (int j = 0; j < n; ++j) {
            // Only the rows within a band need reversing, as the bands themselves already run
            // upwards.
            const uint32_t* row = buf.data() + static_cast<size_t>(n - 1 - j) * src.width;
            uint8_t* out = base + (static_cast<size_t>(dArea.y + y0 + j) * dst.width() + dArea.x) * bpp;
            // This branch handles the formats without floats, so a pixel has either four bytes or
            // three, and alpha is dropped for three.
            if (bpp == 4) PixelRows::ArgbToRgba(row, out, src.width);
            else PixelRows::ArgbToRgb(row, out, src.width);
        }
    }
}

std::shared_ptr<Texture2D> RenderBackend::Capture() {
    auto t = std::make_shared<Texture2D>(targetWidth(), targetHeight(), TextureFormat::RGBA32);
    ReadPixels({0, 0, static_cast<float>(targetWidth()), static_cast<float>(targetHeight())}, *t, 0, 0);
    // ReadPixels writes into the picture's bytes directly, so Apply follows before the picture is
    // handed out.
    t->Apply();
    return t;
}

// Takes the screen even while a render target is bound. Capture reads through ReadPixels, which
// brings a stale screen up to date first.
bool RenderBackend::SaveScreenshot(const std::string& pngPath) {
    RenderTexture* keep = target_;
    SetTarget(nullptr);
    auto shot = Capture();
    SetTarget(keep);
    // Screenshots are read by tools and tests, not kept: the fastest level.
    auto png = ImageCodec::EncodePNG(*shot, PngEncoder::kFastest);
    if (png.empty() || !ImageCodec::WriteFile(pngPath, png)) {
        Debug::LogError("Cannot write the screenshot " + pngPath);
        return false;
    }
    return true;
}

// Reads from RenderTexture::active, or from the screen when that is null, whatever the backend is
// drawing into. The former target is bound again afterwards. If both are the same no switch is
// made, which also preserves the clip that SetTarget would reset.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    RenderBackend* b = RenderBackend::Current();
    if (!b) {
        Debug::LogWarning("ReadPixels without a renderer");
        return;
    }
    RenderTexture* keep = b->target();
    RenderTexture* from = RenderTexture::active.get();
    if (from != keep) b->SetTarget(from);
    b->ReadPixels(source, *this, destX, destY);
    if (from != keep) b->SetTarget(keep);
}

}  // namespace platform

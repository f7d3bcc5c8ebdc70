// The underlay fold: a picture drawn at its own size just before a cached
// mesh with the same texture is composited into the mesh's picture.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/RenderBackendState.h"

namespace platform {
using namespace backend;


namespace {

// The cached picture's pixel `m` (ARGB) over the underlay's texel `u`, as one
// pixel that lands on the screen as drawing `u` and then `m` did. Exact but
// for the screen's alpha where the underlay is opaque (SDL blends the picture
// over it as below), and in straight-alpha "over" where both are translucent.
uint32_t Over(uint32_t m, const Color32& u) {
    const uint32_t ma = m >> 24;
    if (ma == 255 || u.a == 0) return m;
    if (ma == 0) return ToArgb(u.r, u.g, u.b, u.a);
    const auto ch = [m](int shift) { return (m >> shift) & 255u; };
    if (u.a == 255) {
        const auto mix = [ma](uint32_t mc, uint32_t uc) { return ((mc * ma) >> 8) + ((uc * (255 - ma)) >> 8); };
        return ToArgb(static_cast<uint8_t>(mix(ch(16), u.r)), static_cast<uint8_t>(mix(ch(8), u.g)),
                      static_cast<uint8_t>(mix(ch(0), u.b)), 255);
    }
    const uint32_t a = ma * 255 + u.a * (255 - ma);  // alpha times 255
    const auto mix = [&](uint32_t mc, uint32_t uc) {
        return static_cast<uint8_t>((mc * ma * 255 + uc * u.a * (255 - ma) + a / 2) / a);
    };
    return ToArgb(mix(ch(16), u.r), mix(ch(8), u.g), mix(ch(0), u.b), static_cast<uint8_t>((a + 127) / 255));
}

}  // namespace

bool RenderBackend::DeferAsUnderlay(const Texture& texture, const Rect& dst, const Rect& uv, const Color& tint) {
    if (!settings.foldUnderlays || !software_ || settings.stableFramesBeforeResample <= 0) return false;
    const auto* d = dynamic_cast<const SdlTextureData*>(texture.backendData.get());
    if (!d || !d->underMesh || d->isTarget || !(uv == Rect{0, 0, 1, 1}) || !(tint == Color::white())) return false;
    const auto* t2 = dynamic_cast<const Texture2D*>(&texture);
    if (!t2 || t2->format() != TextureFormat::RGBA32) return false;
    const int x = static_cast<int>(std::lround(dst.x)), y = static_cast<int>(std::lround(dst.y));
    if (static_cast<int>(std::lround(dst.xMax())) - x != t2->width() ||
        static_cast<int>(std::lround(dst.yMax())) - y != t2->height())
        return false;
    underlay_ = Underlay{t2, x, y, impl_->clip};
    return true;
}

void RenderBackend::FlushUnderlay() {
    if (!underlay_) return;
    const Underlay u = *underlay_;
    underlay_.reset();
    DrawUnderlayNow(u);
}

void RenderBackend::DrawUnderlayNow(const Underlay& u) {
    const std::optional<Rect> keep = impl_->clip;
    if (u.clip != keep) SetClip(u.clip);
    DrawTextureNow(*u.texture, {static_cast<float>(u.x), static_cast<float>(u.y), static_cast<float>(u.texture->width()),
                                static_cast<float>(u.texture->height())},
                   {0, 0, 1, 1}, Color::white());
    if (u.clip != keep) SetClip(keep);
}

std::optional<RenderBackend::Underlay> RenderBackend::TakeUnderlay(const Texture* meshTexture) {
    if (!underlay_) return std::nullopt;
    if (underlay_->texture != meshTexture) {
        FlushUnderlay();
        return std::nullopt;
    }
    std::optional<Underlay> u = underlay_;
    underlay_.reset();
    return u;
}

RectInt RenderBackend::UnderlayArea(const Underlay& u) {
    const auto* d = static_cast<const SdlTextureData*>(u.texture->backendData.get());
    return {u.x + d->content.x, u.y + d->content.y, d->content.width, d->content.height};
}

// Brings the entry's composite (its picture with the underlay beneath) up to
// date: whole when it is new or the underlay moved, else where the picture
// was redrawn and where the underlay's texels changed. False when the
// underlay cannot be folded (it shows beyond the picture, or under another clip).
bool RenderBackend::FoldUnderlay(MeshEntry& e, const Underlay& u) {
    if (u.clip != impl_->clip) return false;
    const RectInt area = UnderlayArea(u).Intersect({0, 0, targetWidth(), targetHeight()});
    if (!area.empty() && !(area.Intersect(e.box) == area)) return false;
    const RectInt whole{0, 0, e.box.width, e.box.height};
    const std::pair<int, int> at{u.x, u.y};
    RectInt region = e.dirty;
    if (!e.composite || e.compositeAt != at) {
        if (!e.composite) {
            e.composite.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                e.box.width, e.box.height));
            if (!e.composite) return false;
            SDL_SetTextureBlendMode(e.composite.get(), SDL_BLENDMODE_BLEND);
        }
        region = whole;
    } else if (e.compositeVersion != e.version) {
        const auto* d = static_cast<const SdlTextureData*>(u.texture->backendData.get());
        if (auto changed = d->ChangedSince(e.compositeVersion))
            region = region.Union({changed->x + u.x - e.box.x, changed->y + u.y - e.box.y, changed->width, changed->height});
        else
            region = whole;
    }
    region = region.Intersect(whole);
    if (!region.empty()) CompositeUnderlay(e, u, region);
    e.dirty = {};
    e.compositeAt = at;
    e.compositeVersion = e.version;
    return true;
}

void RenderBackend::CompositeUnderlay(MeshEntry& e, const Underlay& u, const RectInt& local) {
    auto& buf = impl_->scratch;
    buf.resize(static_cast<size_t>(local.width) * local.height);
    const SDL_Rect r = ToSdl(local, e.box.height);
    RenderTexture* keep = target_;
    const std::optional<Rect> keepClip = impl_->clip;
    const bool read = SetTarget(e.picture.get()) &&
                      SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, buf.data(), local.width * 4) == 0;
    SetTarget(keep);
    SetClip(keepClip);
    if (!read) std::fill(buf.begin(), buf.end(), 0u);
    const Color32* texels = u.texture->Raw32();
    const int W = u.texture->width(), H = u.texture->height();
    const int tx0 = e.box.x + local.x - u.x;
    for (int j = 0; j < local.height; ++j) {
        const int ty = e.box.y + local.yMax() - 1 - j - u.y;  // SDL rows go down, ours up
        uint32_t* row = buf.data() + static_cast<size_t>(j) * local.width;
        if (ty < 0 || ty >= H) continue;
        const Color32* texRow = texels + static_cast<size_t>(ty) * W;
        for (int i = 0; i < local.width; ++i) {
            const int tx = tx0 + i;
            if (tx >= 0 && tx < W) row[i] = Over(row[i], texRow[tx]);
        }
    }
    SDL_UpdateTexture(e.composite.get(), &r, buf.data(), local.width * 4);
    impl_->TrimScratch();
}

}  // namespace platform

// The scaled and tinted copies: a draw that holds still is served from a copy
// made at its size and colour, built within the frame's copy budget.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/RenderBackendState.h"
#include "platform/render/fastpaths/PictureCache.h"
#include "platform/render/fastpaths/Resample.h"

namespace platform {
using namespace backend;

ScaledEntry* RenderBackend::ScaledCopy(const Texture2D& t, const RectInt& source, int dw, int dh, uint32_t tint) {
    ScaledKey key{t.uniqueId(), source.x, source.y, source.width, source.height, dw, dh, tint};
    ScaledEntry& e = impl_->scaled[key];
    if (e.version != t.version()) {
        impl_->FreeScaled(e);
        e.version = t.version();
        e.streak = 1;
    } else if (e.lastFrame == impl_->frame - 1) {
        ++e.streak;
    }
    e.lastFrame = impl_->frame;
    e.lastTick = impl_->ticks;
    if (!e.tex && e.streak > settings.stableFramesBeforeResample && TakeCopyBudget(source, dw, dh)) {
        // A picture that still is its SVG is rasterised again at the drawn
        // size (sharper than resampling); anything else is resampled.
        impl_->FreeOtherSizes(key, impl_->frame);
        std::shared_ptr<Texture2D> vector;
        if (t.vectorSource && t.vectorVersion == t.version() && source == RectInt{0, 0, t.width(), t.height()})
            vector = PictureCache::Shared().RasterizeSVG(t.vectorSource->data(), t.vectorSource->size(), dw, dh);
        if (!vector || vector->width() != dw || vector->height() != dh) {
            vector = std::make_shared<Texture2D>(source.width == dw && source.height == dh
                                                     ? Crop(t, source)
                                                     : ResampleTexture(t, source, dw, dh, t.filterMode));
        }
        Texture2D& small = *vector;
        if (tint != 0xFFFFFFFFu) Tint(small, tint);
        e.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, dw, dh);
        if (e.tex) {
            SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeNearest);
            impl_->scratch.resize(static_cast<size_t>(dw) * dh);
            RowStats st;
            ConvertRegion(small, {0, 0, dw, dh}, reinterpret_cast<uint8_t*>(impl_->scratch.data()), dw * 4, st);
            SDL_UpdateTexture(e.tex, nullptr, impl_->scratch.data(), dw * 4);
            impl_->TrimScratch();
            e.content = ContentOf(st);
            e.opaque = st.opaque;
            ++stats.resamples;
        }
    }
    return e.tex ? &e : nullptr;
}

// Many pictures can settle in the same frame (the dressed chick coming to
// rest: six 542 px copies, 30 ms at once). A frame drawn in the flow of
// frames builds copies up to its budget, and the first one whatever its size;
// the others keep their plain scaled draw for another frame or two. A frame
// drawn on demand (a screenshot between undrawn frames) builds them all, so
// what it shows does not depend on how many frames were drawn before.
bool RenderBackend::TakeCopyBudget(const RectInt& source, int dw, int dh) {
    if (providing_ || settings.copyBudgetPixels <= 0) return true;
    // Resampling reads every source pixel; rasterising or cropping costs about the copy's size.
    const long long cost = std::max<long long>(static_cast<long long>(dw) * dh,
                                               static_cast<long long>(source.width) * source.height / 2);
    long long& spent = impl_->copyPixelsThisFrame;
    if (spent > 0 && spent + cost > settings.copyBudgetPixels) return false;
    spent += cost;
    return true;
}

}  // namespace platform

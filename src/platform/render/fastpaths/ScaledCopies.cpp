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
    if (!e.tex && e.streak > settings.stableFramesBeforeResample) BuildCopy(e, key, t, source, tint);
    return e.tex ? &e : nullptr;
}

// A picture that still is its SVG is rasterised again at the drawn size
// (sharper than resampling) and one drawn at its own size is cropped, each
// made whole; anything else is resampled, a band of rows at a time when the
// frame's budget does not hold all of it.
void RenderBackend::BuildCopy(ScaledEntry& e, const ScaledKey& key, const Texture2D& t, const RectInt& source,
                              uint32_t tint) {
    const int dw = key.dw, dh = key.dh;
    const long long cost = CopyCost(source, dw, dh);
    if (!e.building) {
        const bool vector = t.vectorSource && t.vectorVersion == t.version() &&
                            source == RectInt{0, 0, t.width(), t.height()};
        const bool sameSize = source.width == dw && source.height == dh;
        if (vector || sameSize) {
            if (!TakeCopyBudget(cost)) return;
            impl_->FreeOtherSizes(key, impl_->frame);
            std::shared_ptr<Texture2D> copy;
            if (vector) copy = PictureCache::Shared().RasterizeSVG(t.vectorSource->data(), t.vectorSource->size(), dw, dh);
            if (!copy || copy->width() != dw || copy->height() != dh)
                copy = std::make_shared<Texture2D>(sameSize ? Crop(t, source)
                                                            : ResampleTexture(t, source, dw, dh, t.filterMode));
            UploadCopy(e, *copy, tint);
            return;
        }
    }
    // The first band of a picture whose pixels went once uploaded makes them
    // again (the chick's 1,024 px face: a decode of 4 MB, 2 ms) on top of its
    // rows. When the frame cannot make the copy whole, it waits one drawn
    // frame: the frame its draw settles in is the one that makes the new mesh
    // pictures (they settle together), and the two made a scene's second
    // frame the worst of its moment.
    if (!e.building && !e.waited && t.pixelsReleased() && !Unbudgeted() &&
        impl_->copyPixelsThisFrame + cost > settings.copyBudgetPixels) {
        e.waited = true;
        return;
    }
    const int rows = CopyRowsWithinBudget(cost, dh, e.building ? dh - e.building->rowsMade() : dh);
    if (rows <= 0) return;
    if (!e.building) {
        impl_->FreeOtherSizes(key, impl_->frame);
        e.building = std::make_unique<BandedResample>(RectInt{0, 0, t.width(), t.height()}, source, dw, dh, t.filterMode);
    }
    if (!e.building->Continue(t, rows)) return;
    Texture2D copy = e.building->Take();
    e.building.reset();
    UploadCopy(e, copy, tint);
}

void RenderBackend::UploadCopy(ScaledEntry& e, Texture2D& copy, uint32_t tint) {
    const int dw = copy.width(), dh = copy.height();
    if (tint != 0xFFFFFFFFu) Tint(copy, tint);
    // Converted straight into the texture's own pixels: a buffer between
    // them was 4 MB of fresh memory for a 1024 px copy, whose first touch
    // (page faults) cost more than the conversion.
    e.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, dw, dh);
    if (!e.tex) return;
    SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeNearest);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.tex, nullptr, &pixels, &pitch) != 0) {
        impl_->FreeScaled(e);
        return;
    }
    RowStats st;
    ConvertRegion(copy, {0, 0, dw, dh}, static_cast<uint8_t*>(pixels), pitch, st);
    SDL_UnlockTexture(e.tex);
    e.content = ContentOf(st);
    e.opaque = st.opaque;
    ++stats.resamples;
}

// Many pictures can settle in the same frame (the dressed chick coming to
// rest: six 542 px copies, 30 ms at once), and one large copy alone can cost
// a frame's worth (the 1024 px face shrunk in a scene's second frame: 6 ms).
// A frame drawn in the flow of frames spends on copies up to its budget, and
// the first copy or band of rows of a frame goes ahead whatever its cost;
// what is left waits for the next frames, its picture drawn scaled
// meanwhile. A frame drawn on demand (a screenshot between undrawn frames)
// makes them all, so what it shows does not depend on how many frames were
// drawn before.
//
// The work of a copy is the larger of its size and half its source
// (resampling reads every source pixel; rasterising or cropping costs about
// the copy's size), shared evenly by its rows.
long long RenderBackend::CopyCost(const RectInt& source, int dw, int dh) {
    return std::max<long long>(static_cast<long long>(dw) * dh,
                               static_cast<long long>(source.width) * source.height / 2);
}

bool RenderBackend::Unbudgeted() const { return providing_ || settings.copyBudgetPixels <= 0; }

void RenderBackend::SpendCopyWork(long long work) {
    impl_->copyPixelsThisFrame += work;
    stats.copyWork += work;
}

bool RenderBackend::TakeCopyBudget(long long cost) {
    const long long spent = impl_->copyPixelsThisFrame;
    if (!Unbudgeted() && spent > 0 && spent + cost > settings.copyBudgetPixels) return false;
    SpendCopyWork(cost);
    return true;
}

int RenderBackend::CopyRowsWithinBudget(long long cost, int dh, int rows) {
    const long long perRow = std::max<long long>(1, (cost + dh - 1) / std::max(dh, 1));
    long long take = rows;
    if (!Unbudgeted()) {
        const long long spent = impl_->copyPixelsThisFrame;
        take = std::min<long long>(rows, std::max<long long>(0, settings.copyBudgetPixels - spent) / perRow);
        if (take == 0 && spent == 0 && rows > 0) take = 1;
    }
    SpendCopyWork(take * perRow);
    return static_cast<int>(take);
}

}  // namespace platform

// Mesh pictures: a mesh that repeats unchanged is drawn once into a picture
// and blitted; a painted texture redraws only the painted part.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/RenderBackendState.h"

namespace platform {
using namespace backend;

void RenderBackend::DrawGeometryCached(uint64_t owner, const Texture* texture, const RenderVertex* v, int n,
                                       const int* indices, int ni) {
    const bool cached = software_ || settings.cacheMeshesAccelerated;
    if (!owner || !cached || settings.stableFramesBeforeResample <= 0 || n <= 0 || ni <= 0) {
        DrawGeometry(texture, v, n, indices, ni);
        return;
    }
    const std::optional<Underlay> under = TakeUnderlay(texture);
    MeshEntry& e = impl_->meshes[owner];
    const auto* t2 = dynamic_cast<const Texture2D*>(texture);
    if (texture && !Prepare(*texture)) return;
    const uint64_t texId = texture ? texture->uniqueId() : 0;
    const uint64_t version = t2 ? t2->version() : 0;
    // A render texture's content can change without a version: never cache it.
    const bool cacheable = !texture || t2;
    const bool sameShape = cacheable && e.texture == texId && e.vertices.size() == static_cast<size_t>(n) &&
                           e.indices.size() == static_cast<size_t>(ni) &&
                           std::memcmp(e.vertices.data(), v, sizeof(RenderVertex) * static_cast<size_t>(n)) == 0 &&
                           std::memcmp(e.indices.data(), indices, sizeof(int) * static_cast<size_t>(ni)) == 0;
    bool same = sameShape && e.version == version;
    if (sameShape && !same && e.picture && t2) {
        // Only the texture changed (a brush at work): redraw the part of the
        // picture its changed pixels reach, if the backend still knows it.
        auto* d = static_cast<SdlTextureData*>(texture->backendData.get());
        if (auto changed = d->ChangedSince(e.version)) {
            UpdatePicture(e, *t2, *changed);
            e.version = version;
            same = true;
        }
    }
    if (!same) {
        e.vertices.assign(v, v + n);
        e.indices.assign(indices, indices + ni);
        e.texture = texId;
        e.version = version;
        e.streak = 1;
        e.picture.reset();
        e.composite.reset();
    } else if (e.lastFrame == impl_->frame - 1) {
        ++e.streak;
    }
    e.lastFrame = impl_->frame;
    e.lastTick = impl_->ticks;
    if (!e.picture && same && e.streak > settings.stableFramesBeforeResample) {
        float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
        for (int i = 1; i < n; ++i) {
            x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
            y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
        }
        RectInt box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
        box.width = static_cast<int>(std::ceil(x1)) - box.x;
        box.height = static_cast<int>(std::ceil(y1)) - box.y;
        // The underlay's visible pixels go into the picture too.
        if (under) box = box.Union(UnderlayArea(*under));
        box = box.Intersect({0, 0, targetWidth(), targetHeight()});
        if (!box.empty()) {
            auto pic = std::make_unique<RenderTexture>(box.width, box.height);
            RenderTexture* keep = target_;
            std::optional<Rect> keepClip = impl_->clip;
            if (SetTarget(pic.get())) {
                Clear(Color::clear());
                // Straight alpha must land in the picture as it is, so that
                // blending the picture later equals blending the triangles now.
                Geometry(texture, v, n, indices, ni, true, {static_cast<float>(-box.x), static_cast<float>(-box.y)});
                e.picture = std::move(pic);
                e.box = box;
                // Made whatever the budget holds (the triangles cost as much
                // drawn straight), but the copies waiting for a frame leave
                // this one to it: the frame after a scene's first carried
                // both, 7 to 11 ms.
                SpendCopyWork(static_cast<long long>(box.width) * box.height);
                if (texture) static_cast<SdlTextureData*>(texture->backendData.get())->underMesh = true;
            }
            SetTarget(keep);
            SetClip(keepClip);
        }
    }
    if (e.picture && under && FoldUnderlay(e, *under)) {
        SDL_Rect r = ToSdl(e.box, targetHeight());
        SDL_RenderCopy(renderer_, e.composite.get(), nullptr, &r);
        ++stats.copies;
        ++stats.cachedMeshes;
        ++stats.foldedUnderlays;
        return;
    }
    if (under) DrawUnderlayNow(*under);
    if (e.picture) {
        DrawTexture(*e.picture, {static_cast<float>(e.box.x), static_cast<float>(e.box.y),
                                 static_cast<float>(e.box.width), static_cast<float>(e.box.height)});
        ++stats.cachedMeshes;
        return;
    }
    DrawGeometry(texture, v, n, indices, ni);
}


void RenderBackend::UpdatePicture(MeshEntry& e, const Texture2D& t, const RectInt& changed) {
    if (changed.empty()) return;
    const float W = static_cast<float>(t.width()), H = static_cast<float>(t.height());
    // Triangles whose texels changed (one texel of margin for filtering), and
    // the part of the picture they cover.
    const Rect area{changed.x - 1.0f, changed.y - 1.0f, changed.width + 2.0f, changed.height + 2.0f};
    float rx0 = 1e30f, ry0 = 1e30f, rx1 = -1e30f, ry1 = -1e30f;
    for (size_t k = 0; k + 2 < e.indices.size(); k += 3) {
        const RenderVertex* p[3] = {&e.vertices[static_cast<size_t>(e.indices[k])],
                                    &e.vertices[static_cast<size_t>(e.indices[k + 1])],
                                    &e.vertices[static_cast<size_t>(e.indices[k + 2])]};
        float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
        for (auto* q : p) {
            u0 = std::min(u0, q->uv.x * W), u1 = std::max(u1, q->uv.x * W);
            v0 = std::min(v0, q->uv.y * H), v1 = std::max(v1, q->uv.y * H);
        }
        if (u1 < area.x || u0 > area.xMax() || v1 < area.y || v0 > area.yMax()) continue;
        for (auto* q : p) {
            rx0 = std::min(rx0, q->position.x), rx1 = std::max(rx1, q->position.x);
            ry0 = std::min(ry0, q->position.y), ry1 = std::max(ry1, q->position.y);
        }
    }
    if (rx1 < rx0) return;
    RectInt region{static_cast<int>(std::floor(rx0)) - 1, static_cast<int>(std::floor(ry0)) - 1, 0, 0};
    region.width = static_cast<int>(std::ceil(rx1)) + 1 - region.x;
    region.height = static_cast<int>(std::ceil(ry1)) + 1 - region.y;
    region = region.Intersect(e.box);
    if (region.empty()) return;
    RenderTexture* keep = target_;
    std::optional<Rect> keepClip = impl_->clip;
    if (SetTarget(e.picture.get())) {
        const RectInt local{region.x - e.box.x, region.y - e.box.y, region.width, region.height};
        SDL_Rect r = ToSdl(local, e.box.height);
        SDL_RenderSetClipRect(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer_, &r);
        Geometry(&t, e.vertices.data(), static_cast<int>(e.vertices.size()), e.indices.data(),
                 static_cast<int>(e.indices.size()), true,
                 {static_cast<float>(-e.box.x), static_cast<float>(-e.box.y)});
        e.dirty = e.dirty.Union(local);
        ++stats.partialMeshUpdates;
    }
    SetTarget(keep);
    SetClip(keepClip);
}

}  // namespace platform

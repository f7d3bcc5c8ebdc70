/*
 * Turns draws given in world, local or target space into target-pixel calls on the backend.
 * Positions go through the camera view or, while a subtree frame is set, through that frame's
 * affine map. A draw then picks up the current tint and is offered to the record, if one is set,
 * which can keep it from the backend. Clip and alpha are stacks shared by the draws that follow,
 * so pushes and pops have to be paired around the draws they cover.
 */
#include "platform/render/RenderContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/fastpaths/DrawingRecord.h"

namespace platform {

// Undoes the camera's position and rotation, scales units to pixels, then adds half the target so
// that the camera's own position lands in the middle: (288, 512) on a 576 x 1024 target. z stays
// in world units as the depth from the camera.
Vector3 View::WorldToTarget(Vector3 world) const {
    Vector3 local = cameraRotation.Inverse() * (world - cameraPosition);
    const float ppu = pixelsPerUnit();
    return {local.x * ppu + targetWidth * 0.5f, local.y * ppu + targetHeight * 0.5f, local.z};
}

// The exact reverse of WorldToTarget, so target.z has to be a depth in world units, not pixels.
Vector3 View::TargetToWorld(Vector3 target) const {
    const float ppu = pixelsPerUnit();
    Vector3 local{(target.x - targetWidth * 0.5f) / ppu, (target.y - targetHeight * 0.5f) / ppu, target.z};
    return cameraPosition + cameraRotation * local;
}

Vector2 RenderContext::WorldToTarget(Vector3 world) const {
    if (frameRoot_) return frameMap_.Apply(frameRoot_->InverseTransformPoint(world).xy());
    return view_.WorldToTarget(world).xy();
}

// With a subtree frame, climbs from `t` to the frame's root and applies each local transform on
// the way, but not the root's own, since the frame map starts in the root's local space. For plain
// transforms nothing above the root enters the result.
Vector2 RenderContext::PointToTarget(const Transform& t, Vector3 local) const {
    if (frameRoot_) {
        Vector3 p = local;
        const Transform* c = &t;
        for (; c && c != frameRoot_; c = c->parent()) {
            // A plain transform's local position is its own; a derived one
            // (a RectTransform places itself by anchors) is asked through its parent.
            const Vector3 at = typeid(*c) == typeid(Transform) || !c->parent()
                                   ? c->localPosition
                                   : c->parent()->InverseTransformPoint(c->position());
            // Scale, then rotation, then offset: unrotated, with scale 2 and position 10, a point
            // at x = 1 becomes 12 in the parent.
            p = at + c->localRotation * Vector3::Scale(c->localScale, p);
        }
        // `c` is null here when the climb ran out of parents, meaning `t` is not under the root;
        // the point then takes the way through world space below.
        if (c) return frameMap_.Apply(p.xy());
    }
    return WorldToTarget(t.TransformPoint(local));
}

Affine2 RenderContext::LocalToTarget(const Transform& t) const {
    // Transform and orthographic view are both affine: three points fix the map.
    Vector2 o = PointToTarget(t, {0, 0, 0});
    // Subtracting the mapped origin leaves the pixel step of one local unit. Local z is not part
    // of the map, so it holds for points at z = 0 only.
    Vector2 x = PointToTarget(t, {1, 0, 0}) - o;
    Vector2 y = PointToTarget(t, {0, 1, 0}) - o;
    return {o, x, y};
}

// A null root returns to mapping through the view. The root is kept by pointer and has to outlive
// its use here.
void RenderContext::SetSubtreeFrame(const Transform* root, const Affine2& rootToTarget) {
    frameRoot_ = root;
    frameMap_ = rootToTarget;
}

// A null record ends recording and also clears record-only, so draws reach the backend again.
void RenderContext::SetRecord(DrawingRecord* record, bool drawToo) {
    record_ = record;
    recordOnly_ = record && !drawToo;
}

// Drawn on its own (a flattened subtree) a mesh keeps a cached picture apart
// from the one it has in the scene, so that neither evicts the other.
uint64_t RenderContext::CacheOwner(uint64_t owner) const {
    // Owner 0 stays 0, because to the backend it means no caching; setting the top bit on it would
    // make it a real key shared by unrelated draws.
    return owner && frameRoot_ ? owner | uint64_t{1} << 63 : owner;
}

// True tells the caller to stop before the backend, which happens only in record-only mode. `kind`
// keeps calls with equal arguments apart, such as a clip push and a fill of the same rectangle.
// Callers pass final pixels and tinted colours, so a moved or faded draw records differently.
bool RenderContext::Recorded(int kind, const Texture* texture, const Rect& a, const Rect& b, const Color& color) {
    if (!record_) return false;
    record_->AddWord(static_cast<uint64_t>(kind));
    record_->AddTexture(texture);
    record_->AddRect(a);
    record_->AddRect(b);
    record_->AddColor(color);
    return recordOnly_;
}

bool RenderContext::RecordedQuad(const Texture& texture, const Vector2 c[4], const Rect& uv, const Color& color) {
    if (!record_) return false;
    // Not real rectangles: each one carries two corners as x, y, x, y, so two of them hold all
    // four.
    for (int i = 0; i < 4; i += 2) record_->AddRect({c[i].x, c[i].y, c[i + 1].x, c[i + 1].y});
    return Recorded(2, &texture, uv, {}, color);
}

bool RenderContext::RecordedGeometry(const Texture* texture, const RenderVertex* v, int n, const int* idx, int ni) {
    if (!record_) return false;
    record_->AddVertices(v, n);
    record_->AddIndices(idx, ni);
    return Recorded(4, texture, {}, {}, {});
}

void RenderContext::DrawTexture(const Texture& texture, const Rect& dst, const Rect& uv, const Color& tint) {
    // Tested before recording, so a draw outside the clip leaves no trace in the record either.
    if (IsClippedAway(dst)) return;
    if (Recorded(1, &texture, dst, uv, Tinted(tint))) return;
    backend_.DrawTexture(texture, dst, uv, Tinted(tint));
}

void RenderContext::DrawTextureQuad(const Texture& texture, const Vector2 c[4], const Rect& uv, const Color& tint) {
    // Culling uses the corners' bounding box: a rotated quad may pass although only its box
    // touches the clip, but a visible one is not dropped.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    if (IsClippedAway({x0, y0, x1 - x0, y1 - y0})) return;
    if (RecordedQuad(texture, c, uv, Tinted(tint))) return;
    backend_.DrawTextureQuad(texture, c, uv, Tinted(tint));
}

void RenderContext::DrawTextureInLocalRect(const Texture& texture, const Transform& transform, const Rect& r,
                                           const Rect& uv, const Color& tint) {
    Affine2 m = LocalToTarget(transform);
    // Bottom-left, top-left, top-right, bottom-right of the picture, the order the backend
    // expects.
    Vector2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                    m.Apply({r.xMax(), r.y})};
    DrawTextureQuad(texture, c, uv, tint);
}

void RenderContext::FillRect(const Rect& dst, const Color& color) {
    if (IsClippedAway(dst)) return;
    if (Recorded(3, nullptr, dst, {}, Tinted(color))) return;
    backend_.FillRect(dst, Tinted(color));
}

void RenderContext::FillLocalRect(const Transform& transform, const Rect& r, const Color& color) {
    Affine2 m = LocalToTarget(transform);
    // Rotated or mirrored rectangles fail this test and go out as two triangles instead.
    if (m.IsAxisAligned() && m.x.x > 0 && m.y.y > 0) {
        Vector2 a = m.Apply({r.x, r.y}), b = m.Apply({r.xMax(), r.yMax()});
        // The colour is passed untinted because FillRect applies Tinted itself; doing it here too
        // would fade the fill twice.
        FillRect({a.x, a.y, b.x - a.x, b.y - a.y}, color);
        return;
    }
    Color c = Tinted(color);
    std::vector<RenderVertex> v = {{m.Apply({r.x, r.y}), c, {}},
                                   {m.Apply({r.x, r.yMax()}), c, {}},
                                   {m.Apply({r.xMax(), r.yMax()}), c, {}},
                                   {m.Apply({r.xMax(), r.y}), c, {}}};
    const std::array<int, 6> idx{0, 1, 2, 0, 2, 3};
    if (RecordedGeometry(nullptr, v.data(), 4, idx.data(), 6)) return;
    backend_.DrawGeometry(nullptr, v.data(), 4, idx.data(), 6);
}

void RenderContext::DrawText(const TextImage& text, const Transform& transform, const Rect& r, const Color& tint) {
    if (!text.texture) return;
    // The picture is in target pixels; find how many make one local unit.
    Affine2 m = LocalToTarget(transform);
    // The root of the determinant is the mean scale of both axes and ignores rotation. At 2 pixels
    // per unit on each axis the determinant is 4 and ppu 2, so a 100 pixel text becomes 50 units
    // and maps back to 100 pixels.
    const float ppu = std::sqrt(std::fabs(m.x.x * m.y.y - m.x.y * m.y.x));
    // A transform flattened to a line or point has no area, and the divisions below would fail.
    if (ppu <= 0) return;
    Rect local{r.x + text.offset.x / ppu, r.y + text.offset.y / ppu, text.size.x / ppu, text.size.y / ppu};
    Color t{tint.r * text.tint.r, tint.g * text.tint.g, tint.b * text.tint.b, tint.a * text.tint.a};
    DrawTextureInLocalRect(*text.texture, transform, local, {0, 0, 1, 1}, t);
}

namespace {

// A sub-mesh that covers exactly its bounding rectangle with texture
// coordinates that follow x and y separately is the same picture as one
// textured quad, which the backend blits far faster than triangles.
bool AsRectangle(const std::vector<RenderVertex>& v, const std::vector<int>& idx, Rect& box, Rect& uv, Color& color) {
    if (idx.size() < 6) return false;
    const RenderVertex* a = &v[static_cast<size_t>(idx[0])];
    const RenderVertex *xMin = a, *xMax = a, *yMin = a, *yMax = a;
    for (int i : idx) {
        const RenderVertex& p = v[static_cast<size_t>(i)];
        if (!(p.color == a->color)) return false;
        if (p.position.x < xMin->position.x) xMin = &p;
        if (p.position.x > xMax->position.x) xMax = &p;
        if (p.position.y < yMin->position.y) yMin = &p;
        if (p.position.y > yMax->position.y) yMax = &p;
    }
    const float w = xMax->position.x - xMin->position.x, h = yMax->position.y - yMin->position.y;
    if (w < 1 || h < 1) return false;
    // Texture change per pixel, which each vertex must follow. With u from 0.25 to 0.75 over 100
    // pixels, su is 0.005 and a vertex 40 pixels in needs u = 0.45. A mirrored picture gives a
    // negative slope and so a negative uv size.
    const float su = (xMax->uv.x - xMin->uv.x) / w, sv = (yMax->uv.y - yMin->uv.y) / h;
    for (int i : idx) {
        const RenderVertex& p = v[static_cast<size_t>(i)];
        if (std::fabs(xMin->uv.x + (p.position.x - xMin->position.x) * su - p.uv.x) > 1e-4f) return false;
        if (std::fabs(yMin->uv.y + (p.position.y - yMin->position.y) * sv - p.uv.y) > 1e-4f) return false;
    }
    // Matching bounds do not prove the box is filled: a hole or missing corner makes the
    // triangles' sum too small, overlaps make it too large. A 100 x 50 box may be off by 10 of its
    // 5000 pixels.
    double area = 0;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const Vector2 p = v[static_cast<size_t>(idx[t])].position, q = v[static_cast<size_t>(idx[t + 1])].position,
                      r = v[static_cast<size_t>(idx[t + 2])].position;
        area += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5;
    }
    if (std::fabs(area - static_cast<double>(w) * h) > 0.002 * w * h) return false;
    box = {xMin->position.x, yMin->position.y, w, h};
    uv = {xMin->uv.x, yMin->uv.y, su * w, sv * h};
    color = a->color;
    return true;
}

}  // namespace

// `vertices`, when given, replaces the mesh's positions, while uv and colours still come from the
// mesh by the same index. Vertices without a uv get (0, 0), those without a colour just the tint.
void RenderContext::DrawMesh(const Mesh& mesh, int subMesh, const Transform& transform, const Texture* texture,
                             const Color& tint, const std::vector<Vector3>* vertices, uint64_t cacheOwner) {
    const std::vector<int>& idx = mesh.GetTriangles(subMesh);
    const std::vector<Vector3>& src = vertices ? *vertices : mesh.vertices;
    if (idx.empty() || src.empty()) return;
    Vector2 o = PointToTarget(transform, {0, 0, 0});
    Vector2 ax = PointToTarget(transform, {1, 0, 0}) - o;
    Vector2 ay = PointToTarget(transform, {0, 1, 0}) - o;
    // Mesh vertices can have depth, and under a tilted transform that shifts them on the target,
    // so LocalToTarget's two axes would not be enough.
    Vector2 az = PointToTarget(transform, {0, 0, 1}) - o;
    std::vector<RenderVertex> v(src.size());
    const Color t = Tinted(tint);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < src.size(); ++i) {
        const Vector3& p = src[i];
        v[i].position = o + ax * p.x + ay * p.y + az * p.z;
        v[i].uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2{0, 0};
        v[i].color = i < mesh.colors.size() ? mesh.colors[i] * t : t;
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    // Has to come before AsRectangle, which looks vertices up without checking the index.
    for (int i : idx)
        if (i < 0 || static_cast<size_t>(i) >= v.size()) return;  // broken mesh data draws nothing
    if (IsClippedAway({x0, y0, x1 - x0, y1 - y0})) return;
    Rect box, uv;
    Color c;
    if (texture && AsRectangle(v, idx, box, uv, c)) {
        if (Recorded(1, texture, box, uv, c)) return;
        // `c` already holds the tint from the vertex loop, so this calls the backend directly;
        // this class's DrawTexture would tint it again.
        backend_.DrawTexture(*texture, box, uv, c);
        return;
    }
    std::vector<int> used(idx.begin(), idx.end());
    if (RecordedGeometry(texture, v.data(), static_cast<int>(v.size()), used.data(), static_cast<int>(used.size())))
        return;
    // Each owner has room for 64 sub-meshes: owner 3, sub-mesh 2 gives 194. Sub-mesh 64 would take
    // the key of the next owner's first.
    const uint64_t owner = CacheOwner(cacheOwner ? cacheOwner * 64 + static_cast<uint64_t>(subMesh) : 0);
    backend_.DrawGeometryCached(owner, texture, v.data(), static_cast<int>(v.size()), used.data(),
                                static_cast<int>(used.size()));
}

void RenderContext::DrawGeometry(const Texture* texture, const std::vector<RenderVertex>& vertices,
                                 const std::vector<int>& indices, uint64_t cacheOwner) {
    // Copied because the tint is written into the vertices and the caller's list must stay
    // unchanged for its next draw.
    std::vector<RenderVertex> v = vertices;
    for (auto& p : v) p.color = Tinted(p.color);
    if (RecordedGeometry(texture, v.data(), static_cast<int>(v.size()), indices.data(),
                         static_cast<int>(indices.size())))
        return;
    // The owner is used as the key as it stands, without DrawMesh's factor of 64.
    backend_.DrawGeometryCached(CacheOwner(cacheOwner), texture, v.data(), static_cast<int>(v.size()), indices.data(),
                                static_cast<int>(indices.size()));
}

void RenderContext::PushClip(const Rect& r) {
    clipStack_.push_back(clip_);
    Rect next = r;
    if (clip_) {
        float x0 = std::max(r.x, clip_->x), y0 = std::max(r.y, clip_->y);
        float x1 = std::min(r.xMax(), clip_->xMax()), y1 = std::min(r.yMax(), clip_->yMax());
        // A push can only narrow the clip: (80, 80, 50, 50) inside (0, 0, 100, 100) leaves (80,
        // 80, 20, 20). Areas that do not meet give size 0 rather than a negative one, and
        // IsClippedAway then hides everything.
        next = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clip_ = next;
    // `clip_` changes in record-only mode too, since culling depends on it; only the backend's
    // clip is left alone.
    if (!Recorded(5, nullptr, next, {}, {})) backend_.SetClip(clip_);
}

void RenderContext::PopClip() {
    if (clipStack_.empty()) return;
    clip_ = clipStack_.back();
    clipStack_.pop_back();
    // No clip is recorded as an empty rectangle, while the backend gets the real nullopt, which
    // means the whole target.
    if (!Recorded(6, nullptr, clip_.value_or(Rect{}), {}, {})) backend_.SetClip(clip_);
}

bool RenderContext::IsClippedAway(const Rect& r) const {
    Rect target{0, 0, static_cast<float>(view_.targetWidth), static_cast<float>(view_.targetHeight)};
    const Rect& c = clip_ ? *clip_ : target;
    // Edges that merely touch count as outside: a rectangle ending at x = 80 is hidden by a clip
    // starting there.
    return r.xMax() <= c.x || r.x >= c.xMax() || r.yMax() <= c.y || r.y >= c.yMax() || c.width <= 0 || c.height <= 0;
}

void RenderContext::PushAlpha(float a) {
    // The old value is saved rather than divided back out, so popping is exact even after an alpha
    // of 0. Nested levels multiply: 0.5 within 0.5 draws at 0.25.
    alphaStack_.push_back(alpha_);
    alpha_ *= a;
}

void RenderContext::PopAlpha() {
    if (alphaStack_.empty()) return;
    alpha_ = alphaStack_.back();
    alphaStack_.pop_back();
}

}  // namespace platform

#pragma once
// RenderContext: what a drawable draws with during one camera render. It
// knows the view (world units to target pixels), the current clip rectangle
// and group alpha, and offers textured quads, meshes, text and fills. Target
// pixels have the origin at the bottom left, y up; when rendering to the
// screen they are the 576 x 1024 logical screen pixels.
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderBackend.h"

namespace platform {

class Camera;
class DrawingRecord;
class Transform;
class Texture;
class Mesh;
struct TextImage;

// A 2D affine map: p -> origin + x * p.x + y * p.y.
struct Affine2 {
    Vector2 origin{0, 0};
    Vector2 x{1, 0};
    Vector2 y{0, 1};
    Vector2 Apply(Vector2 p) const { return origin + x * p.x + y * p.y; }
    bool IsAxisAligned() const { return std::fabs(x.y) < 1e-5f && std::fabs(y.x) < 1e-5f; }
};

// World space to target pixels for one camera (orthographic, along +z).
struct View {
    Vector3 cameraPosition{0, 0, -10};
    Quaternion cameraRotation{};
    float orthographicSize = 5.0f;
    int targetWidth = RenderBackend::kScreenWidth;
    int targetHeight = RenderBackend::kScreenHeight;

    float pixelsPerUnit() const { return targetHeight / (2.0f * orthographicSize); }
    // x, y in target pixels; z the distance in front of the camera.
    Vector3 WorldToTarget(Vector3 world) const;
    Vector3 TargetToWorld(Vector3 target) const;
};

class RenderContext {
public:
    RenderContext(RenderBackend& backend, const View& view, const Camera* camera = nullptr)
        : backend_(backend), view_(view), camera_(camera) {}

    RenderBackend& backend() { return backend_; }
    const View& view() const { return view_; }
    const Camera* camera() const { return camera_; }
    int targetWidth() const { return view_.targetWidth; }
    int targetHeight() const { return view_.targetHeight; }
    // Target pixels per logical screen pixel (1 when drawing the screen).
    float screenScale() const { return static_cast<float>(view_.targetHeight) / RenderBackend::kScreenHeight; }

    // Where a transform's local x/y plane lands on the target (z dropped).
    Affine2 LocalToTarget(const Transform& transform) const;
    Vector2 WorldToTarget(Vector3 world) const;

    // ---- drawing, target pixels ----
    void DrawTexture(const Texture& texture, const Rect& dst, const Rect& uv = {0, 0, 1, 1},
                     const Color& tint = Color::white());
    // Corners bottom-left, top-left, top-right, bottom-right.
    void DrawTextureQuad(const Texture& texture, const Vector2 corners[4], const Rect& uv = {0, 0, 1, 1},
                         const Color& tint = Color::white());
    // A rectangle in the transform's local units (a RectTransform's rect).
    void DrawTextureInLocalRect(const Texture& texture, const Transform& transform, const Rect& localRect,
                                const Rect& uv = {0, 0, 1, 1}, const Color& tint = Color::white());
    void FillRect(const Rect& dst, const Color& color);
    void FillLocalRect(const Transform& transform, const Rect& localRect, const Color& color);
    // A text image placed in a local rectangle. The image is in target
    // pixels (render it for the rectangle's size in target pixels, as
    // LocalToTarget scales it), so it lands unscaled.
    void DrawText(const TextImage& text, const Transform& transform, const Rect& localRect,
                  const Color& tint = Color::white());
    // A sub-mesh through a transform. `vertices` overrides the mesh's own
    // (a skinned mesh's current shape). `cacheOwner` (a renderer's id, 0 for
    // none) lets an unchanged mesh be drawn from a cached picture.
    void DrawMesh(const Mesh& mesh, int subMesh, const Transform& transform, const Texture* texture,
                  const Color& tint, const std::vector<Vector3>* vertices = nullptr, uint64_t cacheOwner = 0);
    // Triangles in target pixels.
    void DrawGeometry(const Texture* texture, const std::vector<RenderVertex>& vertices, const std::vector<int>& indices,
                      uint64_t cacheOwner = 0);

    // ---- state ----
    // Clip rectangles nest (each is intersected with the one around it).
    void PushClip(const Rect& targetRect);
    void PopClip();
    const std::optional<Rect>& clip() const { return clip_; }
    // True when nothing of `targetRect` would show.
    bool IsClippedAway(const Rect& targetRect) const;
    // Group alpha (a canvas group), multiplied into every tint.
    void PushAlpha(float alpha);
    void PopAlpha();
    float alpha() const { return alpha_; }

    // ---- drawing a subtree on its own (FlattenWhenTurned) ----
    // Points of `root` and of the transforms below it reach the target
    // through `rootToTarget` (from the root's local x/y plane), composed from
    // their local transforms only, so that an unchanged subtree lands on the
    // same pixels wherever its root stands or turns; world points go through
    // the root's inverse. nullptr: the view, as usual.
    void SetSubtreeFrame(const Transform* root, const Affine2& rootToTarget);
    // Every draw call (and clip) is described in `record`; with `drawToo`
    // false nothing reaches the backend. nullptr: no record.
    void SetRecord(DrawingRecord* record, bool drawToo);

private:
    Color Tinted(const Color& c) const { return {c.r, c.g, c.b, c.a * alpha_}; }
    Vector2 PointToTarget(const Transform& transform, Vector3 local) const;
    uint64_t CacheOwner(uint64_t owner) const;
    // Describes a call in the record; true when it must not be drawn.
    bool Recorded(int kind, const Texture* texture, const Rect& a, const Rect& b, const Color& color);
    bool RecordedQuad(const Texture& texture, const Vector2 corners[4], const Rect& uv, const Color& color);
    bool RecordedGeometry(const Texture* texture, const RenderVertex* vertices, int count, const int* indices,
                          int indexCount);

    RenderBackend& backend_;
    View view_;
    const Camera* camera_;
    std::optional<Rect> clip_;
    std::vector<std::optional<Rect>> clipStack_;
    float alpha_ = 1.0f;
    std::vector<float> alphaStack_;
    const Transform* frameRoot_ = nullptr;
    Affine2 frameMap_;
    DrawingRecord* record_ = nullptr;
    bool recordOnly_ = false;
};

}  // namespace platform

#pragma once
// FlattenWhenTurned: while its object's local plane is turned on the target
// (by an angle that is not a multiple of 90 degrees), the world
// drawables of the whole subtree are drawn once into an off-screen picture
// at their upright pose, and that one picture is drawn turned (TurnedPicture).
//
// Why: the software renderer draws anything turned as triangles, and its
// triangle blitter costs the same on every pixel of a triangle's box; a
// layered character (body mesh, underlay, eyes, lashes, brows, garment and
// hair frames, mostly transparent) turned a few degrees cost every layer that
// price. Upright, the layers are plain blits and are drawn as they are.
//
// The picture is drawn again only when the subtree draws differently: each
// frame its drawables are described (DrawingRecord, no pixels touched) in the
// picture's own frame, which moves, turns and scales with the object, and
// compared with the description of the picture. A garment or texture
// changed, painting, a blend shape, an animation moving a part: a new
// picture. Only the object (or a parent) moving, turning or scaling: the
// same picture. After a change of scale it is made again at the new size
// once the scale holds still for a frame, so that the picture at rest is as
// sharp as the layers.
//
// The picture covers `bounds` (the object's local units; everything the
// subtree draws must lie inside) and is sorted among the world drawables by
// the lowest sorting order of its members. Screen-space drawables below the
// object are drawn as usual.
#include <memory>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/RenderContext.h"
#include "platform/render/fastpaths/DrawingRecord.h"
#include "platform/render/fastpaths/OffscreenPicture.h"
#include "platform/render/fastpaths/TurnedPicture.h"

namespace platform {

class FlattenWhenTurned : public Drawable {
public:
    CS_COMPONENT(FlattenWhenTurned)
    FlattenWhenTurned() { wantsUpdate = false; }
    // A copy has the settings, not the picture.
    FlattenWhenTurned(const FlattenWhenTurned& other);
    ~FlattenWhenTurned() override;

    // Local units of this object the picture covers.
    Rect bounds{-0.5f, -0.5f, 1.0f, 1.0f};
    // Flattened upright too (comparisons, a group that only fades).
    bool flattenUpright = false;

    // Whether the subtree is drawn as one picture through this view.
    bool IsTurnedIn(const RenderContext& context) const;

    // The render pass hands over the subtree's world drawables, in hierarchy
    // order, before it calls Draw.
    void BeginCollect();
    void Collect(Drawable* member);

    void Draw(RenderContext& context) override;

    // Pictures made so far, and the last one (tests, benchmarks).
    int redraws() const { return redraws_; }
    const TurnedPicture& turned() const { return turned_; }
    const std::shared_ptr<Texture2D>& picture() const { return picture_.texture(); }

    // The groups that are enabled and active in the hierarchy.
    static const std::vector<FlattenWhenTurned*>& active();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    static constexpr int kMargin = 2;  // transparent pixels round the picture, for clean turned edges

    // The object's local plane to picture pixels at `density` (pixels per
    // local unit along x and y); `onTarget` is where its origin is drawn.
    Affine2 PictureMap(Vector2 density, Vector2 onTarget) const;
    bool PictureSize(const Affine2& map, int& width, int& height) const;
    Vector2 density() const { return {map_.x.x, map_.y.y}; }
    void DrawMembers(RenderContext& context);
    bool Unchanged(RenderContext& context);
    bool Redraw(RenderContext& context, const Affine2& map);
    void DrawPicture(RenderContext& context, const Affine2& localToTarget);

    std::vector<Drawable*> members_;  // valid for one render pass
    OffscreenPicture picture_;
    TurnedPicture turned_;
    DrawingRecord record_, scratch_;
    Affine2 map_;               // the picture's: local plane to its pixels
    Vector2 lastWanted_{0, 0};  // the density the previous draw asked for
    int redraws_ = 0;
};

}  // namespace platform

#pragma once
// RectTransform: the Transform of a UI object. Its rectangle is placed by
// anchors in the parent's rectangle (anchorMin/anchorMax, fractions of the
// parent's size), a pivot (fraction of its own size) and the anchored
// position of the pivot relative to the anchors' reference point; its size
// is the anchors' span plus sizeDelta. World positions follow from that, so
// moving or resizing a parent moves the children with their anchors.
//
// The local `localPosition` field stays usable: a value written into it is
// taken over (as a new anchored position) at the next use, and it is brought
// up to date whenever a position is computed. `localPosition.z` is the depth.
#include <array>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace platform {

class Canvas;

class RectTransform : public Transform {
public:
    CS_COMPONENT(RectTransform)
    RectTransform() = default;
    RectTransform(const RectTransform& other);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    void Reflect(Fields& f) override;

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const {
        return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1 - pivot.x, 1 - pivot.y});
    }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Fills the anchors' area exactly (anchors 0..1, offsets zero).
    void Stretch();

    enum class Axis { Horizontal, Vertical };
    // Makes the rectangle this wide/high with the anchors it has.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (the pivot at the origin), in canvas units.
    Rect rect() const;
    Vector2 size() const;
    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 corners[4]) const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // Screen space (logical pixels, origin bottom left).
    // The screen rectangle that encloses the four corners.
    Rect ScreenRect() const;
    Vector2 ScreenCenter() const;
    // The rectangle's size in screen pixels (scales above it and the
    // canvas's scale factor applied; rotation ignored).
    Vector2 PixelSize() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The screen point in this rectangle's local space (false if the
    // transform is degenerate).
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;

    // The canvas whose tree holds this rectangle (nullptr outside any canvas).
    Canvas* canvas() const;
    RectTransform* parentRect() const;

    // The pivot's position in the parent's local space as the anchors place
    // it (localPosition x and y).
    Vector2 LocalPositionFromAnchors() const;
    // The same two for a known parent rectangle (the UI walk knows it).
    Vector2 LocalXYIn(const Rect& parentRect) const;
    Vector2 SizeIn(const Rect& parentRect) const;

protected:
    Vector3 EffectiveLocalPosition() const override;
    void SetEffectiveLocalPosition(Vector3 p) override;

private:
    friend class Canvas;
    // Parent rectangle in the parent's local space; zero size at the origin
    // when the parent is not a rectangle.
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Takes over a value written straight into localPosition.
    void SyncFromLocalPosition(const Rect& parentRect) const;

    Canvas* drivingCanvas_ = nullptr;  // set while a Canvas on this object drives it
    mutable Vector2 syncedLocal_{};    // the x, y last written to localPosition
    // The parent as a rectangle, remembered for the parent it was found for
    // (rectangle sums walk up the tree often; the instance id tells a new
    // parent at an old address apart).
    mutable const Transform* parentSeen_ = nullptr;
    mutable uint64_t parentSeenId_ = 0;
    mutable RectTransform* parentRect_ = nullptr;
};

}  // namespace platform

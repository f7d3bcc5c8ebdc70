/*
 * Computes a rectangle's size and place from anchors, pivot and the parent's rectangle, and
 * converts between local, world and screen space. The anchors are the source and localPosition is
 * derived from them; syncedLocal_ remembers the last derived value, so a difference marks a direct
 * write, which SyncFromLocalPosition turns into an anchored position. This happens lazily inside
 * const getters, so asking for the position can write fields. A rectangle driven by a canvas takes
 * its size from there and skips the anchors.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

// The cached parent and the driving canvas are left out, as they belong to the original's place in
// the tree.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other), anchorMin(other.anchorMin), anchorMax(other.anchorMax), pivot(other.pivot),
      anchoredPosition(other.anchoredPosition), sizeDelta(other.sizeDelta), syncedLocal_(other.syncedLocal_) {}

void RectTransform::Reflect(Fields& f) {
    Vector2 localBefore = localPosition.xy();
    Vector2 anchoredBefore = anchoredPosition;
    Transform::Reflect(f);
    f.Field("anchorMin", anchorMin);
    f.Field("anchorMax", anchorMax);
    f.Field("pivot", pivot);
    f.Field("anchoredPosition", anchoredPosition);
    f.Field("sizeDelta", sizeDelta);
    // Offsets are another view of anchoredPosition and sizeDelta; data that
    // gives them (a stretched panel with margins) wins over sizeDelta.
    Vector2 omin = offsetMin(), omax = offsetMax();
    // Taken after sizeDelta is read, so that only offsets given by the data differ.
    Vector2 ominBefore = omin, omaxBefore = omax;
    f.Field("offsetMin", omin);
    f.Field("offsetMax", omax);
    if (f.IsReading()) {
        if (!(omin == ominBefore)) SetOffsetMin(omin);
        if (!(omax == omaxBefore)) SetOffsetMax(omax);
        // A "position" given alone is a local position to take over; with an
        // anchored position the anchors decide.
        bool positionGiven = !(localPosition.xy() == localBefore);
        bool anchoredGiven = !(anchoredPosition == anchoredBefore);
        // Equal values mean no pending write, so the anchors decide; otherwise the next sync takes
        // the position over.
        if (!positionGiven || anchoredGiven) syncedLocal_ = localPosition.xy();
    }
}

// Moves the lower left corner and keeps the upper right one: with a pivot of 0.5, an offset of 10
// takes 10 from the size and shifts the pivot by 5.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2{1 - pivot.x, 1 - pivot.y});
}

// The mirror case: the pivot's share of the growth keeps the lower left corner in place.
void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

void RectTransform::Stretch() {
    Rect pr = ParentRect();
    // Has to come before the anchors change, or the pending write would be taken over later and
    // undo the zero offsets.
    SyncFromLocalPosition(pr);
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({0, 0});
    SetOffsetMax({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    Rect pr = ParentRect();
    // In a parent 400 wide with anchors at 0.25 and 0.75, a value of 300 leaves 300 - 200 = 100
    // for sizeDelta.x.
    if (axis == Axis::Horizontal)
        sizeDelta.x = value - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = value - pr.height * (anchorMax.y - anchorMin.y);
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = parent();
    // The id tells a new parent apart from a destroyed one whose address it reuses; the cast runs
    // only on a change.
    if (p != parentSeen_ || (p && p->GetInstanceID() != parentSeenId_)) {
        parentSeen_ = p;
        parentSeenId_ = p ? p->GetInstanceID() : 0;
        parentRect_ = dynamic_cast<RectTransform*>(p);
    }
    return parentRect_;
}

Rect RectTransform::ParentRect() const {
    if (auto* p = parentRect()) return p->rect();
    return {};
}

Vector2 RectTransform::SizeIn(const Rect& pr) const {
    if (drivingCanvas_) return drivingCanvas_->size();
    // A canvas root not yet awake (a scene being built) has the screen's size already.
    if (!parent() && gameObject())
        if (auto* c = gameObject()->GetComponent<Canvas>()) return c->size();
    return {pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vector2 RectTransform::size() const { return SizeIn(ParentRect()); }

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    // The pivot picks the point between the anchors: 0.2 and 0.6 with a pivot of 0.5 give 0.4.
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::SyncFromLocalPosition(const Rect& pr) const {
    if (drivingCanvas_) return;
    Vector2 written = localPosition.xy();
    // An exact comparison works because syncedLocal_ is a copy of the value last stored, not a
    // recomputed one.
    if (written == syncedLocal_) return;
    // Someone wrote localPosition directly: it becomes the anchored position.
    auto* self = const_cast<RectTransform*>(this);
    self->anchoredPosition = written - AnchorReference(pr);
    syncedLocal_ = written;
}

Vector2 RectTransform::LocalXYIn(const Rect& pr) const {
    SyncFromLocalPosition(pr);
    Vector2 xy = AnchorReference(pr) + anchoredPosition;
    auto* self = const_cast<RectTransform*>(this);
    self->localPosition.x = xy.x;
    self->localPosition.y = xy.y;
    // Without this the next call would take the result for a direct write.
    syncedLocal_ = xy;
    return xy;
}

Vector2 RectTransform::LocalPositionFromAnchors() const { return LocalXYIn(ParentRect()); }

Vector3 RectTransform::EffectiveLocalPosition() const {
    if (drivingCanvas_) {
        const_cast<Canvas*>(drivingCanvas_)->Drive();
        return localPosition;
    }
    Vector2 xy = LocalXYIn(ParentRect());
    return {xy.x, xy.y, localPosition.z};
}

void RectTransform::SetEffectiveLocalPosition(Vector3 p) {
    if (drivingCanvas_) return;  // the canvas places its root
    Rect pr = ParentRect();
    // Position, anchors and synced value are set together so that no write stays pending.
    anchoredPosition = p.xy() - AnchorReference(pr);
    localPosition = p;
    syncedLocal_ = p.xy();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    // The order is lower left, upper left, upper right, lower right.
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    for (auto& v : c) v = TransformPoint(v);
    return c;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    auto c = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<size_t>(i)];
}

Canvas* RectTransform::canvas() const {
    // Only the root object is asked, so a canvas further down is not found.
    Transform* r = root();
    return r->gameObject()->GetComponent<Canvas>();
}

namespace {
Vector2 ToScreen(const Canvas* c, Vector3 world) {
    return c ? c->WorldToScreen(world) : Canvas::WorldToScreenPoint(world);
}
}  // namespace

Rect RectTransform::ScreenRect() const {
    const Canvas* c = canvas();
    auto corners = GetWorldCorners();
    Vector2 lo = ToScreen(c, corners[0]), hi = lo;
    for (size_t i = 1; i < 4; ++i) {
        Vector2 s = ToScreen(c, corners[i]);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::PixelSize() const {
    Vector2 s = size();
    const Canvas* c = canvas();
    Vector3 mine = lossyScale(), top = root()->lossyScale();
    auto ratio = [](float a, float b) { return b != 0 ? std::fabs(a / b) : std::fabs(a); };
    float k = c ? (c->scaleFactor > 0 ? c->scaleFactor : 1) : 1;
    if (!c) return {s.x * std::fabs(mine.x) / Canvas::WorldUnitsPerPixel(), s.y * std::fabs(mine.y) / Canvas::WorldUnitsPerPixel()};
    // Dividing by the root's scale leaves the scale within the canvas: size 100, scales 0.02 and
    // 0.01 and a scaleFactor of 1.5 give 100 * 2 * 1.5 = 300.
    return {s.x * ratio(mine.x, top.x) * k, s.y * ratio(mine.y, top.y) * k};
}

Vector2 RectTransform::ScreenCenter() const {
    Rect r = rect();
    return ToScreen(canvas(), TransformPoint(Vector3{r.center().x, r.center().y, 0}));
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    const Canvas* c = canvas();
    Vector3 world = c ? c->ScreenToWorld(screenPoint) : Canvas::ScreenToWorldPoint(screenPoint, position().z);
    // The view looks along +z: intersect the view ray through the point with
    // this rectangle's plane, so a tilted rectangle maps correctly.
    Vector3 origin = InverseTransformPoint(world);
    Vector3 along = InverseTransformPoint(world + Vector3{0, 0, 1}) - origin;
    // The ray runs along the plane, so it meets the rectangle only when it lies in that plane.
    if (std::fabs(along.z) < 1e-12f) {
        if (std::fabs(origin.z) > 1e-4f) return false;
        localPoint = origin.xy();
        return true;
    }
    // Solves origin.z + t * along.z = 0: 2 and -0.5 give t = 4. A negative t is accepted, so the
    // plane may lie on either side of the point.
    float t = -origin.z / along.z;
    localPoint = {origin.x + along.x * t, origin.y + along.y * t};
    return std::isfinite(localPoint.x) && std::isfinite(localPoint.y);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, local)) return false;
    Rect r = rect();
    // Points on the edges count as inside.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace platform

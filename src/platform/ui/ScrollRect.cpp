/*
 * Moves a content rectangle inside a view in answer to drags, the wheel, code and its own
 * momentum. Each of these first calls UpdateBounds, which measures view and content in the view's
 * local space; the arithmetic after it relies on those fresh bounds. CalculateOffset then says how
 * far a planned move would leave a gap, and the mode decides whether that is undone fully, softly
 * or not at all. LateUpdate runs the spring and the glide, samples the drag's speed and reports
 * changes.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// The pull a finger feels beyond the content's end: the further over, the
// less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    // The result stays below viewSize however far the finger goes. Pulled 100 over in a view of
    // 400: 1 - 1 / (0.1375 + 1) is about 0.121, so the content goes about 48 past its end.
    if (viewSize <= 0) return 0;
    float s = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
    return s * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// One step of a damped spring towards `target`. `velocity` carries over between calls, so the
// caller must hand back the value it got last time.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // The step went past the target: land on it exactly and stop, so the content does not swing
    // back and forth around its end.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0;
    }
    return output;
}
}  // namespace

void ScrollRect::Reflect(Fields& f) {
    f.Field("content", content);
    f.Field("viewport", viewport);
    f.Field("horizontal", horizontal);
    f.Field("vertical", vertical);
    f.Field("movementType", movementType);
    f.Field("elasticity", elasticity);
    f.Field("inertia", inertia);
    f.Field("decelerationRate", decelerationRate);
    f.Field("scrollSensitivity", scrollSensitivity);
    f.Field("onValueChanged", onValueChanged);
}

// Without a viewport this falls back to the object's own transform, and gives nullptr when that is
// not a RectTransform; callers check for it.
RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

void ScrollRect::Draw(RenderContext& context) {
    RectTransform* view = viewRect();
    Rect clip{};
    if (view) {
        Rect r = view->rect();
        Affine2 m = context.LocalToTarget(*view);
        // All four corners are taken because the view may be rotated; the clip is the upright box
        // that encloses them.
        Vector2 p[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                        m.Apply({r.xMax(), r.yMin()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::fmin(x0, q.x);
            x1 = std::fmax(x1, q.x);
            y0 = std::fmin(y0, q.y);
            y1 = std::fmax(y1, q.y);
        }
        clip = {x0, y0, x1 - x0, y1 - y0};
    }
    // Pushed even without a view (then with zero size), because EndDraw pops unconditionally and
    // the two must stay balanced.
    context.PushClip(clip);
}

void ScrollRect::EndDraw(RenderContext& context) { context.PopClip(); }

// Forgetting the previous state makes the first LateUpdate after enabling again record the bounds
// silently instead of raising onValueChanged.
void ScrollRect::OnDisable() {
    dragging_ = false;
    prevValid_ = false;
    velocity_ = {};
}

// Needs both content and view; UpdateBounds checks them. Going through world space takes in scale
// and rotation between the two rectangles.
ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* view = viewRect();
    auto corners = content->GetWorldCorners();
    Vector3 p = view->InverseTransformPoint(corners[0]);
    Bounds b{p.xy(), p.xy()};
    for (size_t i = 1; i < 4; ++i) {
        Vector3 q = view->InverseTransformPoint(corners[i]);
        b.min = {std::fmin(b.min.x, q.x), std::fmin(b.min.y, q.y)};
        b.max = {std::fmax(b.max.x, q.x), std::fmax(b.max.y, q.y)};
    }
    return b;
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view || !content) {
        viewBounds_ = contentBounds_ = {};
        return;
    }
    // Runs before the measuring, so that a size set by the layout is already in the bounds.
    LayoutGroup::ApplyOn(content->gameObject());
    Rect vr = view->rect();
    viewBounds_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    contentBounds_ = ContentBoundsInView();
    // Content smaller than the view behaves as if it filled the view, kept
    // at the side its pivot names.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Get(viewBounds_.size(), axis) - Get(contentBounds_.size(), axis);
        if (excess <= 0) continue;
        float pivot = Get(content->pivot, axis);
        // Pivot 1 keeps the upper edge, pivot 0 the lower. With a view 400 high and content from
        // 50 to 350, the excess is 100: pivot 1 gives -50..350, pivot 0 gives 50..450.
        float lo = Get(contentBounds_.min, axis) - excess * pivot;
        Set(contentBounds_.min, axis, lo);
        Set(contentBounds_.max, axis, lo + Get(viewBounds_.size(), axis));
    }
}

// Returns the correction to add to a move of `delta` so that the content still covers the view;
// zero if it does or if the axis is off. UpdateBounds has made the content at least as large as
// the view, so a gap can open at one end only. View 0..400, content -100..900, delta 150: the left
// edge lands at 50, so the offset is -50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == ScrollMovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min, max = contentBounds_.max;
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = viewBounds_.max.x - max.x;
        float minOffset = viewBounds_.min.x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = viewBounds_.max.y - max.y;
        float minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    // An axis that is switched off keeps its present position, whatever the caller worked out.
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    if (!(position == content->anchoredPosition)) {
        content->LocalPositionFromAnchors();  // take over a direct localPosition write first
        content->anchoredPosition = position;
        UpdateBounds();
    }
}

float ScrollRect::AxisPosition(int axis) const {
    float content = Get(contentBounds_.size(), axis), view = Get(viewBounds_.size(), axis);
    // Nothing is hidden on this axis, so there is no range to divide by; the answer is one end or
    // the other.
    if (content <= view || Mathf::Approximately(content, view))
        return Get(viewBounds_.min, axis) > Get(contentBounds_.min, axis) ? 1.0f : 0.0f;
    // Content 1000 long from -150, view 400 from 0: 150 / 600 = 0.25.
    return (Get(viewBounds_.min, axis) - Get(contentBounds_.min, axis)) / (content - view);
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content || !viewRect()) return {};
    UpdateBounds();
    return {AxisPosition(0), AxisPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollRect::SetAxis(int axis, float value) {
    if (!content || !viewRect()) return;
    UpdateBounds();
    float hidden = Get(contentBounds_.size(), axis) - Get(viewBounds_.size(), axis);
    // The inverse of AxisPosition: with 600 hidden and the view starting at 0, a value of 0.25
    // wants the content to start at -150. The value is not clamped, so the content can be placed
    // beyond its ends.
    float wantedMin = Get(viewBounds_.min, axis) - value * hidden;
    content->LocalPositionFromAnchors();
    Vector2 anchored = content->anchoredPosition;
    float now = Get(anchored, axis);
    float next = now + wantedMin - Get(contentBounds_.min, axis);
    if (std::fabs(next - now) > 0.0001f) {
        Set(anchored, axis, next);
        content->anchoredPosition = anchored;
        // Momentum left from a drag would otherwise carry the content away from the position just
        // set.
        Set(velocity_, axis, 0);
        UpdateBounds();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !content || !viewRect()) return;
    UpdateBounds();
    pointerStartLocal_ = {};
    viewRect()->ScreenPointToLocalPoint(e.position, pointerStartLocal_);
    // Takes over a pending direct write to localPosition, so that the drag starts from where the
    // content really is.
    content->LocalPositionFromAnchors();
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != 0 || !isActiveAndEnabled() || !content || !viewRect()) return;
    Vector2 local;
    if (!viewRect()->ScreenPointToLocalPoint(e.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so rubber-band losses do not
    // add up and the content meets the finger again when it returns.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    // The offset has just put the content back at its end; subtracting the damped part lets it out
    // again, by less than the finger moved.
    if (movementType == ScrollMovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != 0) return;
    // The velocity is left alone: LateUpdate glides on with it if `inertia` is set.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (dragging_ || !isActiveAndEnabled() || !content || !viewRect()) return;
    UpdateBounds();
    Vector2 notches = e.scrollDelta;
    // A list that scrolls one way only takes the wheel's larger turn for that
    // way: down and right both show what comes next.
    if (horizontal && !vertical && std::fabs(notches.y) > std::fabs(notches.x)) notches = {-notches.y, 0};
    if (vertical && !horizontal && std::fabs(notches.x) > std::fabs(notches.y)) notches = {0, -notches.x};
    content->LocalPositionFromAnchors();
    // A scrollDelta.y of -1 at sensitivity 60 raises the content by 60 and so uncovers what is
    // below.
    Vector2 position = content->anchoredPosition - notches * scrollSensitivity;
    if (movementType != ScrollMovementType::Unrestricted)
        position += CalculateOffset(position - content->anchoredPosition);
    // Ends a running glide or spring, which would add to the wheel's step.
    StopMovement();
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content || !viewRect()) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime;
    content->LocalPositionFromAnchors();
    Vector2 offset = CalculateOffset({});
    // The spring and the glide wait while a finger holds the content, and a zero time step moves
    // nothing.
    if (dt > 0 && !dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        Vector2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float v = Get(velocity_, axis);
            if (movementType == ScrollMovementType::Elastic && Get(offset, axis) != 0) {
                float now = Get(position, axis);
                // Springs towards the end that was overrun, even without inertia; `v` goes in and
                // comes back updated.
                Set(position, axis, SmoothDamp(now, now + Get(offset, axis), v, elasticity, dt));
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 is about 367 after half a second, in however many frames. Below 1 it is cut
                // to zero, as the decay alone would not reach it.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Set(position, axis, Get(position, axis) + v * dt);
            } else {
                v = 0;
            }
            Set(velocity_, axis, v);
        }
        if (movementType == ScrollMovementType::Clamped) {
            // The glide may have run past an end in this step, so the new position is corrected
            // before it is applied.
            offset = CalculateOffset(position - content->anchoredPosition);
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Blends the measured speed in gradually, a fifth of the way at a step of 0.02 s, so one
        // jerky frame does not decide the throw. Must run before prevPosition_ is overwritten
        // below.
        Vector2 fresh = (content->anchoredPosition - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10);
    }
    bool changed = !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
                   !(content->anchoredPosition == prevPosition_);
    if (changed || !prevValid_) {
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = content->anchoredPosition;
        // The new state is stored before the listeners run, so a move made by a listener counts as
        // a new change in the next LateUpdate.
        if (prevValid_) onValueChanged.Invoke();
        prevValid_ = true;
    }
}

}  // namespace platform

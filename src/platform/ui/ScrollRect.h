#pragma once
// ScrollRect: a scroll view. `content` moves inside `viewport` (or inside
// this object's own rectangle when there is no viewport); drawing below the
// viewport is clipped to it and graphics outside it are skipped. The
// normalized position is 0..1 per axis (x: 0 left, 1 right; y: 0 bottom,
// 1 top) over the part of the content that does not fit; a value beyond
// 0..1 is honoured (an elastic view springs back after it).
//
// Drags move the content; other components that receive the drag (a tool
// pulled out of a list) pass it on through OnBeginDrag/OnDrag/OnEndDrag.
// The mouse wheel moves it `scrollSensitivity` pixels a notch (turning it
// towards the player shows what is below, or, in a list that only scrolls
// sideways, what is to the right), never past the content's ends.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/ScrollPosition.h"
#include "platform/render/Drawable.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class RectTransform;

enum class ScrollMovementType { Unrestricted, Elastic, Clamped };
template <>
struct EnumNames<ScrollMovementType> {
    static constexpr std::string_view names[] = {"Unrestricted", "Elastic", "Clamped"};
};

class ScrollRect : public Drawable,
                   public ScrollPosition,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    CS_COMPONENT(ScrollRect)

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;  // spring-back time, seconds
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60;     // pixels per wheel notch
    SceneEvent onValueChanged;

    void Reflect(Fields& f) override;
    // Clips everything below the scroll view to the viewport.
    bool IsScreenSpace() const override { return true; }
    void Draw(RenderContext& context) override;
    void EndDraw(RenderContext& context) override;
    void OnDisable() override;
    void LateUpdate() override;

    // ScrollPosition
    Vector2 normalizedPosition() const override;
    void SetNormalizedPosition(Vector2 position) override;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetAxis(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetAxis(1, value); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    bool isDragging() const { return dragging_; }
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    RectTransform* viewRect() const;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds() const;
    Bounds ContentBoundsInView() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetAxis(int axis, float value);
    float AxisPosition(int axis) const;

    mutable Bounds viewBounds_{}, contentBounds_{};
    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 pointerStartLocal_{};
    Vector2 contentStartPosition_{};
    Vector2 prevPosition_{};
    Bounds prevViewBounds_{}, prevContentBounds_{};
    bool prevValid_ = false;
};

}  // namespace platform

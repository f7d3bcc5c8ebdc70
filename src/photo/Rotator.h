#pragma once
// The turntable: dragging sideways turns an object (the chick) about its
// vertical axis, 1 degree per 1.5 pixels; on release it swings back to the
// pose it had when the scene started, slowing down towards the end.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerHandlers.h"

class Rotator : public platform::Component,
                public platform::IBeginDragHandler,
                public platform::IDragHandler,
                public platform::IEndDragHandler {
public:
    CS_COMPONENT(Rotator)
    Rotator() { wantsUpdate = false; }

    platform::Ref<platform::GameObject> rotationObject;
    platform::Quaternion startRotation{};
    platform::Vector3 lastMousePos{};
    float delta = 0;

    static constexpr float kPixelsPerDegree = 1.5f;
    static constexpr float kReturnStep = 0.005f;
    static constexpr float kReturnWait = 0.01f;

    void Reflect(platform::Fields& f) override;
    void Start() override;

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

    // The drag steps with the pointer's screen position (tests call them).
    void BeginTurn(platform::Vector3 pointer);
    void Turn(platform::Vector3 pointer);
    void EndTurn();

    // The swing back to the start pose is under way.
    bool isReturning() const { return return_.IsRunning(); }

    // Spherical interpolation from a to b by t (clamped to 0..1), along the shorter arc.
    static platform::Quaternion Slerp(platform::Quaternion a, platform::Quaternion b, float t);

private:
    platform::Routine ReturnC();

    platform::Coroutine return_;
};

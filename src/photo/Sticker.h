#pragma once
// A sticker placed on the chosen picture. The player drags it inside the
// picture (between the frame's "BL" and "TR" marks), turns and scales it with
// the corner handle "RotationAndResize" and deletes it with "Delete". The thin
// frame "Rect" and the two buttons show while it is handled and fade out one
// second after. Children 0, 1, 2 are "Rect", "RotationAndResize", "Delete".
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerHandlers.h"

class Sticker : public platform::Component,
                public platform::IBeginDragHandler,
                public platform::IDragHandler,
                public platform::IEndDragHandler,
                public platform::IPointerClickHandler {
public:
    CS_COMPONENT(Sticker)
    Sticker() { wantsUpdate = false; }

    platform::Ref<platform::GameObject> dragLimitBL;
    platform::Ref<platform::GameObject> dragLimitTR;
    platform::Vector3 posToSet{};
    float deltaX = 0, deltaY = 0;
    float deltaTouch = 1;
    std::string startedDraggingOn;
    platform::Vector2 rectSizeDelta{};
    bool alreadyStopped = false;

    // The smallest and largest scale the handle gives.
    static constexpr float kMinScale = 0.9f;
    static constexpr float kMaxScale = 1.75f;

    void Reflect(platform::Fields& f) override;
    void Awake() override;

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;

    void DeleteSticker();

    // The two drags, given the pointer as a world point (tests call them).
    void MoveTo(platform::Vector3 worldPoint);
    void TurnAndScaleTowards(platform::Vector3 worldPoint);

    // Frame and buttons: opaque now, or fading out over one second.
    void ShowRectAndButtons();
    void StartFade();
    bool isFading() const { return fade_.IsRunning(); }

private:
    platform::Routine hideRectAndButtons();
    void StopFade();
    void SetFrameAlpha(float alpha);
    static platform::Vector3 PointerWorld(const platform::PointerEventData& eventData);

    platform::Coroutine fade_;
};

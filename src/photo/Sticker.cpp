/*
 * Turns pointer events into moving, turning and scaling a sticker, and shows or fades its frame
 * and buttons. The start of a drag records the name of the object that was pressed, and each later
 * drag event uses that name to choose between moving and turning with scaling. Handling the
 * sticker stops a running fade, and a click or the end of a drag starts a new one.
 */
#include "photo/Sticker.h"

#include <cmath>

#include "common/SceneObjects.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {
constexpr float kRadToDeg = 57.29578f;
// The handle sits at this angle from the sticker's centre when it is upright.
constexpr float kHandleAngle = 37.0f;
constexpr float kFadeStep = 0.05f;

RectTransform* FrameRect(const Component& c) {
    auto* rt = dynamic_cast<RectTransform*>(SceneObjects::Under(c.gameObject(), "Rect")->transform());
    if (!rt) throw SceneError("The sticker's 'Rect' is not a user-interface object!");
    return rt;
}
}  // namespace

void Sticker::Reflect(Fields& f) {
    f.Field("dragLimitBL", dragLimitBL);
    f.Field("dragLimitTR", dragLimitTR);
}

void Sticker::Awake() {
    // The unscaled frame size, read before any scaling, so later resizes multiply this value and
    // never compound.
    rectSizeDelta = FrameRect(*this)->sizeDelta;
    if (auto* image = GetComponent<Image>()) image->preserveAspect = true;
}

Vector3 Sticker::PointerWorld(const PointerEventData& eventData) {
    Vector3 screen{eventData.position.x, eventData.position.y, 0};
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(screen);
    return Canvas::ScreenToWorldPoint(eventData.position, 0);
}

void Sticker::OnBeginDrag(PointerEventData& eventData) {
    // What was grabbed is what the pointer went down on: by the time a drag
    // begins, a quick one has left the small handle (or the sticker) behind.
    GameObject* hit = eventData.pointerPressRaycast.gameObject.get();
    startedDraggingOn = hit ? hit->name : std::string();
    StopFade();
    ShowRectAndButtons();
}

void Sticker::OnDrag(PointerEventData& eventData) {
    if (!alreadyStopped) {
        ShowRectAndButtons();
        StopFade();
        // Only the first drag event after a press needs this; OnEndDrag clears the flag for the
        // next drag.
        alreadyStopped = true;
    }
    Debug::Log(startedDraggingOn);
    if (startedDraggingOn == "Sticker(Clone)" || startedDraggingOn == "Sticker")
        MoveTo(PointerWorld(eventData));
    else if (startedDraggingOn == "RotationAndResize")
        TurnAndScaleTowards(PointerWorld(eventData));
}

void Sticker::OnEndDrag(PointerEventData&) {
    startedDraggingOn.clear();
    StartFade();
    alreadyStopped = false;
}

void Sticker::OnPointerClick(PointerEventData&) {
    ShowRectAndButtons();
    StartFade();
}

void Sticker::DeleteSticker() { Object::Destroy(gameObject()); }

// Top-right first, then bottom-left: the sticker never leaves the rectangle
// the two marks span.
void Sticker::MoveTo(Vector3 p) {
    // The pointer's depth is dropped for a fixed z of 10. The limits hold the sticker's position,
    // not its edges: with marks at x -2 and 2, a pointer at 3 gives 2.
    posToSet = {p.x, p.y, 10.0f};
    const Vector3 tr = dragLimitTR->transform()->position();
    const Vector3 bl = dragLimitBL->transform()->position();
    if (posToSet.y > tr.y) posToSet.y = tr.y;
    if (posToSet.x > tr.x) posToSet.x = tr.x;
    if (posToSet.x < bl.x) posToSet.x = bl.x;
    if (posToSet.y < bl.y) posToSet.y = bl.y;
    transform()->SetPosition(posToSet);
}

void Sticker::TurnAndScaleTowards(Vector3 p) {
    Transform* t = transform();
    const Vector3 centre = t->position();
    deltaX = p.x - centre.x;
    deltaY = p.y - centre.y;
    // Subtracting the handle's own angle keeps it under the pointer: a pointer at 45 degrees turns
    // the sticker by 8.
    t->SetRotation(Quaternion::Euler(0, 0, std::atan2(deltaY, deltaX) * kRadToDeg - kHandleAngle));
    deltaTouch = 2.0f * Vector2::Distance(centre.xy(), p.xy());
    Debug::Log(std::to_string(deltaTouch));
    // The scale is twice the pointer's distance, within limits: 0.7 away gives 1.4, while 0.3 away
    // gives 0.6, raised to 0.9.
    deltaTouch = Mathf::Clamp(deltaTouch, kMinScale, kMaxScale);
    t->localScale = {deltaTouch, deltaTouch, 1};
    // The frame grows with the sticker while its line keeps its width.
    RectTransform* frame = FrameRect(*this);
    // Cancels the sticker's scale, so size comes from sizeDelta alone: at scale 1.4, a width of
    // 100 becomes 140.
    const float inverse = 1.0f / t->localScale.x;
    frame->localScale = {inverse, inverse, inverse};
    frame->sizeDelta = rectSizeDelta * deltaTouch;
    // The buttons turn with their parent, so they are set upright after the sticker's rotation.
    SceneObjects::Under(gameObject(), "RotationAndResize")->transform()->SetRotation(Quaternion::identity());
    SceneObjects::Under(gameObject(), "Delete")->transform()->SetRotation(Quaternion::identity());
}

void Sticker::ShowRectAndButtons() {
    StopFade();
    SetFrameAlpha(1.0f);
}

void Sticker::StartFade() {
    // Two fades running together would both write the alpha, so the old one ends first.
    StopFade();
    fade_ = StartCoroutine(hideRectAndButtons());
}

void Sticker::StopFade() {
    if (fade_.IsRunning()) StopCoroutine(fade_);
    fade_ = {};
}

Routine Sticker::hideRectAndButtons() {
    float a = 1.0f;
    do {
        a -= kFadeStep;
        // Waits before each write, so about twenty steps of 0.05 seconds make up the second.
        co_await WaitForSeconds{kFadeStep};
        SetFrameAlpha(a);
    } while (a > 0.0f);
}

// Every child's and grandchild's image: the frame, the two buttons and their icons.
void Sticker::SetFrameAlpha(float alpha) {
    // The last fade step can fall just below zero, hence the clamp. White replaces any tint the
    // images had.
    const Color c{1, 1, 1, Mathf::Clamp01(alpha)};
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (auto* image = child->gameObject()->GetComponent<Image>()) image->SetColor(c);
        for (int j = 0; j < child->childCount(); ++j)
            if (auto* image = child->GetChild(j)->gameObject()->GetComponent<Image>()) image->SetColor(c);
    }
}

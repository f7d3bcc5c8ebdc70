/*
 * Moves a make-up tool through its life: resting in a list, grabbed, working on target zones, and
 * done. Drag events go to the list's scroll view until OnDrag sets startedDraging; from then on
 * they move the tool, and EndDrag puts it back. Trigger events run beside this: entering a target
 * attaches to its event_TargetDone and may start a routine that keeps driving the zone's rule.
 * TargetDone counts finished zones and ends in ItemDone. Start must have run before a drag,
 * because the return relies on the parent and pose it records.
 */
#include "makeup/ItemDrag.h"

#include <cmath>

#include "makeup/TargetConditionBase.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneError.h"
#include "platform/core/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;

namespace {

// The pointer's pull-out distance, as a share of the screen width.
constexpr float kPullOutShare = 0.225f;
// The canvas plane's depth: a grabbed tool stays on it.
constexpr float kDragDepth = 90.0f;
// Lerp only approaches its target, so a remainder below this distance is closed in one jump.
constexpr float kSnapDistance = 0.2f;

// A RectTransform derives its local position from its anchors; read it fresh.
Vector3 LocalPositionOf(Transform* t) {
    if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->LocalPositionFromAnchors();
    return t->localPosition;
}

Vector3 PointerOf(const PointerEventData& e) { return {e.position.x, e.position.y, 0}; }

// The two branches use different depths, which does not matter to FollowPointer: it keeps x and y
// and sets z itself.
Vector3 ScreenToWorld(Vector2 screen) {
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint({screen.x, screen.y, 100.0f});
    return Canvas::ScreenToWorldPoint(screen, kDragDepth);
}

}  // namespace

// Copies the options and handlers and leaves the run-time fields at their defaults. The list is
// written by hand, so a new option has to be added here as well as in Reflect, or copies lose it.
ItemDrag::ItemDrag(const ItemDrag& o)
    : Component(o),
      IBeginDragHandler(o),
      IDragHandler(o),
      IEndDragHandler(o),
      isDraggable(o.isDraggable),
      targetsToBeDone(o.targetsToBeDone),
      targets(o.targets),
      lepring(o.lepring),
      draggingSpeed(o.draggingSpeed),
      backToStartPosition(o.backToStartPosition),
      scaleWhenGrabbed(o.scaleWhenGrabbed),
      scaleVector(o.scaleVector),
      resizeWhenGrabbed(o.resizeWhenGrabbed),
      resizeVector(o.resizeVector),
      rotateWenGrabbed(o.rotateWenGrabbed),
      rotationVector(o.rotationVector),
      offsetVector(o.offsetVector),
      itemDone(o.itemDone),
      onBeginDrag(o.onBeginDrag),
      onEndDrag(o.onEndDrag),
      onZoneEnter(o.onZoneEnter) {
    wantsUpdate = false;
}

void ItemDrag::Reflect(Fields& f) {
    f.Field("isDraggable", isDraggable);
    f.Field("targetsToBeDone", targetsToBeDone);
    f.Field("targets", targets);
    f.Field("lepring", lepring);
    f.Field("draggingSpeed", draggingSpeed);
    f.Field("backToStartPosition", backToStartPosition);
    f.Field("scaleWhenGrabbed", scaleWhenGrabbed);
    f.Field("scaleVector", scaleVector);
    f.Field("resizeWhenGrabbed", resizeWhenGrabbed);
    f.Field("resizeVector", resizeVector);
    f.Field("rotateWenGrabbed", rotateWenGrabbed);
    f.Field("rotationVector", rotationVector);
    f.Field("offsetVector", offsetVector);
    f.Field("itemDone", itemDone);
    f.Field("onBeginDrag", onBeginDrag);
    f.Field("onEndDrag", onEndDrag);
    f.Field("onZoneEnter", onZoneEnter);
    // Run-time state a test or the driver may read.
    f.Field("startedDraging", startedDraging);
    f.Field("targetsDone", targetsDone);
    f.Field("currentTargetIndex", currentTargetIndex);
}

// Records the resting pose that BackToStartPosition restores. The position is local to
// startParent, so the two only make sense together.
void ItemDrag::Start() {
    Transform* t = transform();
    startPos = LocalPositionOf(t);
    startParent = t->parent();
    startScale = t->localScale;
    if (auto* rt = dynamic_cast<RectTransform*>(t)) startDeltaSize = rt->sizeDelta;
    startRot = t->rotation();
    targetsDone = 0;
    GameObject* limit = GameObject::Find("Canvas/TopLimit");
    if (!limit) throw SceneError("There is no 'TopLimit' game object on the scene!");
    topLimit = limit->transform()->position();
}

// Climbs four parents, choice, content, viewport and scroll view, and gives nullptr if the chain
// ends sooner. The answer depends on where the tool hangs at the moment: once GrabStep has moved
// it under the canvas, the climb no longer passes through the list.
ScrollRect* ItemDrag::ScrollView() const {
    Transform* t = transform();
    for (int up = 0; up < 4 && t; ++up) t = t->parent();
    return t ? t->gameObject()->GetComponent<ScrollRect>() : nullptr;
}

// ---- dragging ---------------------------------------------------------------

void ItemDrag::OnBeginDrag(PointerEventData& eventData) {
    // The pull-out rule alone would grab a tool right of the threshold at the
    // first move, whichever way it goes, so a swipe that starts on a tool
    // could never scroll the list. Judged once, from the press to where the
    // drag began.
    const Vector2 moved = eventData.position - eventData.pressPosition;
    // A move of (30, -10) is a swipe and (10, -30) is not; equal parts such as (20, 20) do not
    // count as a swipe either.
    swipingList_ = !startedDraging && std::fabs(moved.x) > std::fabs(moved.y);
    GrabStep(eventData);
}

// Before the grab this only records the pointer. The call from OnDrag, made right after
// startedDraging is set, does the actual grab, and beginDragInvoked keeps it from happening twice
// in one drag.
void ItemDrag::GrabStep(const PointerEventData& eventData) {
    if (startedDraging && !beginDragInvoked) {
        onBeginDrag.Invoke();
        // Read after the handlers have run, so a handler that clears isDraggable stops the tool
        // from being resized or taken out of its list.
        if (!isDraggable) return;
        Transform* t = transform();
        if (scaleWhenGrabbed) t->localScale = scaleVector;
        if (resizeWhenGrabbed)
            if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->sizeDelta = resizeVector;
        if (rotateWenGrabbed) t->SetEulerAngles(rotationVector);
        if (GameObject* canvas = GameObject::Find("Canvas")) t->SetParent(canvas->transform(), true);
        beginDragInvoked = true;
    }
    lastFramePointerPos = PointerOf(eventData);
}

void ItemDrag::OnDrag(PointerEventData& eventData) {
    if (!startedDraging) {
        ScrollRect* scroll = ScrollView();
        if (scroll) {
            // The list needs a begin before its moves: the first move of a drag is sent as
            // OnBeginDrag and the later ones as OnDrag.
            if (begidDragScrollInvoked)
                scroll->OnDrag(eventData);
            else
                scroll->OnBeginDrag(eventData);
        }
        begidDragScrollInvoked = true;
        if (swipingList_) return;
        // The reference is the last rub sample (0 before any), not the press.
        if (std::fabs(currentPointerPos.x - eventData.position.x) > kPullOutShare * Canvas::ScreenSize().x) {
            // On a screen 1000 wide the threshold is 225: with the reference at 0, a pointer at x
            // = 300 grabs the tool and one at x = 200 leaves the drag with the list.
            startedDraging = true;
            // The list's drag has to end before GrabStep, which changes the tool's parent and with
            // it what ScrollView finds.
            if (ScrollRect* s = ScrollView()) s->OnEndDrag(eventData);
            GrabStep(eventData);
        }
        return;
    }
    if (!isDraggable) return;
    FollowPointer(eventData);
}

// The offset counts in steps of 50 screen units, so an offsetVector of (0, 2) aims 100 units away
// from the pointer in y. The height is capped at the TopLimit object; the other sides have no
// limit.
void ItemDrag::FollowPointer(const PointerEventData& eventData) {
    Vector3 p = ScreenToWorld(eventData.position + offsetVector * 50.0f);
    p.z = kDragDepth;
    if (p.y > topLimit.y) p.y = topLimit.y;
    targetMovePosition = p;
    Transform* t = transform();
    if (!lepring) {
        t->SetPosition(targetMovePosition);
        return;
    }
    // With draggingSpeed 15 and a frame of 0.02 s the fraction is 15 * 0.02 / 1.5 = 0.2, so the
    // tool covers a fifth of the remaining way in that frame.
    t->SetPosition(Vector3::Lerp(t->position(), targetMovePosition, draggingSpeed * Time::deltaTime / 1.5f));
    if (Vector3::Distance(LocalPositionOf(t), targetMovePosition) < kSnapDistance) t->SetPosition(targetMovePosition);
}

void ItemDrag::OnEndDrag(PointerEventData& eventData) { EndDrag(&eventData); }

void ItemDrag::OnApplicationPause(bool paused) {
    if (paused) EndDrag(nullptr);
}

// A drag that never grabbed the tool skips the first block and only releases the list. After a
// grab, onEndDrag runs while the tool still hangs under the canvas, and only then does it return
// to its parent.
void ItemDrag::EndDrag(PointerEventData* eventData) {
    if (startedDraging) {
        onEndDrag.Invoke();
        if (backToStartPosition)
            BackToStartPosition();
        else if (startParent)
            transform()->SetParent(startParent.get(), true);
        startedDraging = false;
        beginDragInvoked = false;
    }
    begidDragScrollInvoked = false;
    swipingList_ = false;
    // Looked up only now, because the tool must be back under its start parent for the climb to
    // reach the list.
    if (ScrollRect* scroll = ScrollView(); scroll && eventData) scroll->OnEndDrag(*eventData);
}

// The parent comes first, since startPos is local to it. Size, scale and rotation are restored
// only where the matching option let the grab change them.
void ItemDrag::BackToStartPosition() {
    Transform* t = transform();
    if (startParent) t->SetParent(startParent.get(), true);
    if (scaleWhenGrabbed) t->localScale = startScale;
    if (resizeWhenGrabbed)
        if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->sizeDelta = startDeltaSize;
    if (rotateWenGrabbed) t->SetRotation(startRot);
    // Not remembered: a second return simply runs alongside the first.
    StartCoroutine(LerpToTargetPos(startPos));
}

// With a fixed step of 0.02 s each round covers 30 * 0.02 / 1.5 = 0.4 of the remaining way. From a
// distance of 10 that leaves 6, then 3.6, and the eighth round falls below the snap distance and
// ends the loop.
Routine ItemDrag::LerpToTargetPos(Vector3 target) {
    co_await WaitForFixedUpdate{};
    for (;;) {
        co_await WaitForFixedUpdate{};
        Transform* t = transform();
        Vector3 moved = Vector3::Lerp(LocalPositionOf(t), target, 30.0f * Time::fixedDeltaTime / 1.5f);
        t->localPosition = moved;
        if (Vector3::Distance(moved, target) < kSnapDistance) {
            t->localPosition = target;
            co_return;
        }
    }
}

// ---- zones ------------------------------------------------------------------

void ItemDrag::OnTriggerEnter2D(Collider2D* other) {
    // Fires for every collider the tool enters, before it is known whether that collider is one of
    // the targets.
    onZoneEnter.Invoke();
    Debug::Log("Colission: " + gameObject()->name + " " + other->gameObject()->name);
    if (!TargetHit(other)) return;
    TargetConditionBase* zone = currentTarget.get();
    switch (zone->effectTriggerEnum) {
        case EEffectTriggerEnum::OnZoneEnter:
            zone->TargetCondition();
            break;
        case EEffectTriggerEnum::OnZoneStay:
            // Set before the routine starts, because both zone routines end as soon as they read
            // it as false.
            onTargetPlace = true;
            StartZoneRoutine(CZoneStay(other->gameObject()));
            break;
        case EEffectTriggerEnum::OnRub:
            Debug::Log("OnRub switch");
            onTargetPlace = true;
            StartZoneRoutine(CRub(other->gameObject()));
            break;
        default:
            Debug::Log("EffectTriggerEnum type not handeled");
            break;
    }
}

// More than a test: a match also makes the zone the current target and subscribes to its done
// event. Only colliders listed in targets match, and the first match wins.
bool ItemDrag::TargetHit(Collider2D* other) {
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].get() != other) continue;
        currentTargetIndex = static_cast<int>(i);
        currentTarget = other->gameObject()->GetComponent<TargetConditionBase>();
        if (!currentTarget) throw SceneError("You are missing a TargetCondition component");
        // A zone already attached is not detached first: it then hears twice.
        Ref<ItemDrag> self(this);
        // The listener holds a Ref and does nothing once that yields null. The returned id is kept
        // because DisconnectFromTarget needs it to unsubscribe.
        targetDoneListener_ = currentTarget->event_TargetDone.AddListener([self] {
            if (ItemDrag* item = self.get()) item->TargetDone();
        });
        return true;
    }
    return false;
}

// At most one zone routine is tracked, so the previous one is stopped before its handle is
// overwritten.
void ItemDrag::StartZoneRoutine(Routine routine) {
    StopZoneRoutine();
    zoneRoutine_ = StartCoroutine(std::move(routine));
}

void ItemDrag::StopZoneRoutine() {
    if (zoneRoutine_) StopCoroutine(zoneRoutine_);
    zoneRoutine_ = {};
}

// Applies the rule once per fixed step while the tool stays. The zone is resolved again after each
// wait because it may be gone by then.
Routine ItemDrag::CZoneStay(Ref<GameObject> zone) {
    for (;;) {
        if (!onTargetPlace) {
            co_await NextFrame{};
            co_return;
        }
        GameObject* z = zone.get();
        if (!z) co_return;
        if (auto* rule = z->GetComponent<TargetConditionBase>()) rule->TargetCondition();
        Debug::Log("TriggerStay: " + z->name);
        co_await WaitForFixedUpdate{};
    }
}

// Applies the rule only in steps where the pointer has moved. The limit is on the squared
// distance: a move of (1, 0) gives 1 and counts, while (0.5, 0.5) gives exactly 0.5 and does not.
Routine ItemDrag::CRub(Ref<GameObject> zone) {
    for (;;) {
        if (!onTargetPlace) co_return;
        GameObject* z = zone.get();
        if (!z) co_return;
        Vector2 pointer = Input::mousePosition();
        currentPointerPos = {pointer.x, pointer.y, 0};
        if ((lastFramePointerPos - currentPointerPos).SqrMagnitude() > 0.5f) {
            if (auto* rule = z->GetComponent<TargetConditionBase>()) rule->TargetCondition();
            Debug::Log("Rubbing: " + z->name);
        }
        // Updated even after a move too small to count, so slow movement does not add up over
        // several steps into a rub.
        lastFramePointerPos = currentPointerPos;
        co_await WaitForFixedUpdate{};
    }
}

void ItemDrag::OnTriggerExit2D(Collider2D* other) {
    // The index is checked before it is used, and leaving any collider other than the current
    // target is ignored.
    if (currentTargetIndex < 0 || currentTargetIndex >= static_cast<int>(targets.size())) return;
    if (targets[static_cast<size_t>(currentTargetIndex)].get() != other || !currentTarget) return;
    currentTarget->TargetEffects_Stop();
    DisconnectFromTarget();
}

void ItemDrag::OnDestroy() { DisconnectFromTarget(); }

// Does nothing without a current target, so exit, completion and destruction may each call it. The
// target is cleared last because removing the listener still needs it.
void ItemDrag::DisconnectFromTarget() {
    if (!currentTarget) return;
    Debug::Log("DisconnectFromTarget");
    onTargetPlace = false;
    StopZoneRoutine();
    currentTarget->event_TargetDone.RemoveListener(targetDoneListener_);
    currentTarget = nullptr;
}

void ItemDrag::TargetDone() {
    Debug::Log("Target done");
    // Counted before disconnecting, which clears currentTarget. Zones without countTarget finish
    // without adding to the total.
    if (currentTarget && currentTarget->countTarget) ++targetsDone;
    DisconnectFromTarget();
    if (targetsDone == targetsToBeDone) ItemDone();
}

// Lowering the goal can complete the tool at once: with 2 of 3 zones done, the goal drops to 2 and
// ItemDone runs.
void ItemDrag::DecreseTargetsToBeDone() {
    --targetsToBeDone;
    if (targetsToBeDone == targetsDone) ItemDone();
}

// Switches off the collider, the physics and dragging at once, while the itemDone handlers wait
// for CItemDone. startedDraging is left as it is, so releasing a tool that finished in mid-drag
// still goes through the grabbed branch of EndDrag.
void ItemDrag::ItemDone() {
    Debug::Log("Item is done: " + gameObject()->name);
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
    if (auto* body = GetComponent<Rigidbody2D>()) body->simulated = false;
    isDraggable = false;
    if (backToStartPosition) BackToStartPosition();
    Debug::Log("crtn started");
    StartCoroutine(CItemDone());
}

// Holds the handlers back for one second, which leaves time for the return movement started in
// ItemDone.
Routine ItemDrag::CItemDone() {
    co_await WaitForSeconds{1.0f};
    itemDone.Invoke();
}

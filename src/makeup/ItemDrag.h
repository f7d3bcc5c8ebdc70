#pragma once
// A make-up tool the player pulls out of a choice list and drags over the
// face. While the pointer still pulls at the list, the drag goes to the
// list's scroll view; once it has moved far enough sideways the tool is
// grabbed and follows the pointer. A drag that sets off mostly sideways is
// a swipe through the list: it scrolls the list and never grabs the tool. Touching one of its target zones drives
// the zone's rule (once, while staying, or while rubbing); once enough
// counted zones are done the tool is done.
//
// The tool sits four levels below its list's scroll view (tool, choice,
// content, viewport, scroll view) and finds it there on every use; it also
// works without one.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class Collider2D;
class ScrollRect;
class Transform;
}  // namespace platform
class TargetConditionBase;

class ItemDrag : public platform::Component,
                 public platform::IBeginDragHandler,
                 public platform::IDragHandler,
                 public platform::IEndDragHandler {
public:
    CS_COMPONENT(ItemDrag)
    ItemDrag() { wantsUpdate = false; }
    // A copy (a new choice built from a template) starts with no drag, no
    // zone and no routine; its listeners are its own.
    ItemDrag(const ItemDrag& other);

    // ---- options (scene data) ----
    bool isDraggable = true;
    int targetsToBeDone = 0;
    std::vector<platform::Ref<platform::Collider2D>> targets;
    bool lepring = false;
    float draggingSpeed = 0;
    bool backToStartPosition = false;
    bool scaleWhenGrabbed = false;
    platform::Vector3 scaleVector{};
    bool resizeWhenGrabbed = false;
    platform::Vector2 resizeVector{};
    bool rotateWenGrabbed = false;
    platform::Vector3 rotationVector{};
    platform::Vector2 offsetVector{};
    platform::SceneEvent itemDone;
    platform::SceneEvent onBeginDrag;
    platform::SceneEvent onEndDrag;
    platform::SceneEvent onZoneEnter;

    // ---- run-time state ----
    platform::Ref<platform::Transform> startParent;
    platform::Vector3 startPos{};
    platform::Vector3 startScale{};
    platform::Vector2 startDeltaSize{};
    platform::Quaternion startRot{};
    platform::Vector3 topLimit{};
    platform::Vector3 targetMovePosition{};
    bool startedDraging = false;
    bool beginDragInvoked = false;
    bool begidDragScrollInvoked = false;
    platform::Vector3 lastFramePointerPos{};
    platform::Vector3 currentPointerPos{};
    bool onTargetPlace = false;
    platform::Ref<TargetConditionBase> currentTarget;
    int currentTargetIndex = 0;
    int targetsDone = 0;

    void Reflect(platform::Fields& f) override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    // A tool destroyed on a zone (its list rebuilt) leaves no listener there.
    void OnDestroy() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void OnTriggerExit2D(platform::Collider2D* other) override;

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

    void TargetDone();
    void ItemDone();
    void DisconnectFromTarget();
    void BackToStartPosition();
    int GetCurrentTargetIndex() const { return currentTargetIndex; }
    void DecreseTargetsToBeDone();

    // The enclosing list's scroll view, or nullptr.
    platform::ScrollRect* ScrollView() const;

private:
    // Shared by drag begin and drag move.
    void GrabStep(const platform::PointerEventData& eventData);
    void FollowPointer(const platform::PointerEventData& eventData);
    // The release; no event data when the application pauses.
    void EndDrag(platform::PointerEventData* eventData);
    bool TargetHit(platform::Collider2D* other);
    void StartZoneRoutine(platform::Routine routine);
    void StopZoneRoutine();

    platform::Routine CZoneStay(platform::Ref<platform::GameObject> zone);
    platform::Routine CRub(platform::Ref<platform::GameObject> zone);
    platform::Routine LerpToTargetPos(platform::Vector3 target);
    platform::Routine CItemDone();

    platform::Coroutine zoneRoutine_;
    // This drag set off mostly sideways: it belongs to the list.
    bool swipingList_ = false;
    int targetDoneListener_ = 0;
};

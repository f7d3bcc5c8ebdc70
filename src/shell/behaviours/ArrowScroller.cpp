#include "shell/behaviours/ArrowScroller.h"

#include "common/SceneObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/ScrollPosition.h"
#include "platform/core/Time.h"

using namespace platform;

void ArrowScroller::Reflect(Fields& f) {
    f.Field("up", up);
    f.Field("down", down);
    f.Field("scroll", scroll);
}

ScrollPosition* ArrowScroller::View() const {
    GameObject* view = scroll.get();
    ScrollPosition* position = view ? view->GetComponent<ScrollPosition>() : nullptr;
    if (!position) throw SceneError("There is no scroll view for the arrow '" + gameObject()->name + "'!");
    return position;
}

void ArrowScroller::OnPointerDown(PointerEventData&) {
    mouseDown = true;
    normPos = View()->normalizedPosition();
}

void ArrowScroller::OnPointerUp(PointerEventData&) { mouseDown = false; }

void ArrowScroller::Update() {
    if (!mouseDown) return;
    // The step is added only while inside the range, so one frame may pass
    // the end and the next ones hold that value.
    if (up && normPos.y < 1) normPos.y += Time::deltaTime;
    if (!up && normPos.y > 0) normPos.y -= Time::deltaTime;
    View()->SetNormalizedPosition(normPos);
}

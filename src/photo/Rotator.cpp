/*
 * Turns rotationObject about y while the pointer is dragged and swings it back after release. The
 * drag handlers reduce events to screen positions for BeginTurn, Turn and EndTurn, which share
 * lastMousePos; a zero vector there means no earlier position. Start has to run first, since
 * startRotation supplies pitch and roll during a drag and is the target of ReturnC.
 */
#include "photo/Rotator.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneError.h"
#include "platform/ui/PointerEventData.h"

using namespace platform;

namespace {
Transform* Turned(const Ref<GameObject>& object) {
    if (!object) throw SceneError("There is no 'rotationObject' game object on the scene!");
    return object->transform();
}
Vector3 PointerOf(const PointerEventData& e) { return {e.position.x, e.position.y, 0}; }
}  // namespace

void Rotator::Reflect(Fields& f) { f.Field("rotationObject", rotationObject); }

void Rotator::Start() { startRotation = Turned(rotationObject)->rotation(); }

void Rotator::OnBeginDrag(PointerEventData& e) { BeginTurn(PointerOf(e)); }
void Rotator::OnDrag(PointerEventData& e) { Turn(PointerOf(e)); }
void Rotator::OnEndDrag(PointerEventData&) { EndTurn(); }

void Rotator::BeginTurn(Vector3 pointer) {
    lastMousePos = pointer;
    // A swing still under way would pull the object against the new drag.
    StopAllCoroutines();
}

// Pitch and roll always come from the start pose, so only the turn about y changes.
void Rotator::Turn(Vector3 pointer) {
    if (!(lastMousePos == Vector3::zero())) {
        Transform* t = Turned(rotationObject);
        // Moving 30 pixels right gives delta 20, so the y angle drops by 20 degrees.
        delta = (pointer.x - lastMousePos.x) / kPixelsPerDegree;
        const Vector3 start = startRotation.eulerAngles();
        t->localRotation = Quaternion::Euler(start.x, t->eulerAngles().y - delta, start.z);
        Debug::Log(std::to_string(-delta));
    }
    lastMousePos = pointer;
}

void Rotator::EndTurn() {
    lastMousePos = Vector3::zero();
    StopAllCoroutines();
    return_ = StartCoroutine(ReturnC());
}

// Each step interpolates from where the object is now, so the swing slows
// down; the last step (a just above 1) lands on the start pose exactly.
Routine Rotator::ReturnC() {
    float a = 0;
    do {
        a += kReturnStep;
        Transform* t = Turned(rotationObject);
        // With a rising by 0.005 per pass, the swing takes about 200 passes.
        t->SetRotation(Slerp(t->rotation(), startRotation, a));
        co_await WaitForSeconds{kReturnWait};
    } while (a < 1.0f);
}

Quaternion Rotator::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Returns b untouched, so the last step carries no rounding from the blend.
    if (t >= 1.0f) return b;
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) {
        // A quaternion and its negative are the same rotation; flipping the sign picks the shorter
        // arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa, wb;
    // Near-equal rotations make sinTheta almost 0, so linear weights avoid dividing by it;
    // Normalized() restores unit length.
    if (dot > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        const float theta = std::acos(Mathf::Clamp(dot, -1.0f, 1.0f));
        const float sinTheta = std::sin(theta);
        wa = std::sin((1 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}.Normalized();
}

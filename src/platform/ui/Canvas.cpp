/*
 * Keeps the canvas root fitted to the camera's view and converts points between world space and
 * screen pixels through that root. Drive writes the whole placement afresh from the current
 * camera, so drawing, enabling, a new scale factor and both conversions call it first instead of
 * relying on an earlier result. Without a RectTransform, the conversions use the camera's own
 * mapping.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCamera.h"

namespace platform {

// The copy takes no claim on a RectTransform here; Awake makes it for the copy's own object.
Canvas::Canvas(const Canvas& other)
    : Drawable(other), scaleFactor(other.scaleFactor), planeDistance(other.planeDistance) {}

Canvas::~Canvas() {
    // The back pointer is cleared only while it still names this canvas, so a claim made since by
    // another one survives.
    if (auto* rt = rectTransform(); rt && rt->drivingCanvas_ == this) rt->drivingCanvas_ = nullptr;
}

void Canvas::Reflect(Fields& f) {
    f.Field("scaleFactor", scaleFactor);
    f.Field("planeDistance", planeDistance);
    f.Field("sortingOrder", sortingOrder);
}

RectTransform* Canvas::rectTransform() const {
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

void Canvas::Draw(RenderContext&) { Drive(); }

void Canvas::Awake() {
    if (auto* rt = rectTransform()) rt->drivingCanvas_ = this;
    Drive();
}

void Canvas::OnEnable() { Drive(); }

void Canvas::OnDestroy() {
    if (auto* rt = rectTransform(); rt && rt->drivingCanvas_ == this) rt->drivingCanvas_ = nullptr;
}

void Canvas::SetScaleFactor(float factor) {
    scaleFactor = factor > 0 ? factor : 1;
    Drive();
}

Vector2 Canvas::size() const {
    float s = scaleFactor > 0 ? scaleFactor : 1;
    return ScreenSize() / s;
}

void Canvas::Drive() {
    RectTransform* rt = rectTransform();
    // A canvas below another object is left where its parent puts it.
    if (!rt || rt->parent()) return;
    float s = scaleFactor > 0 ? scaleFactor : 1;
    UiCamera::View view = UiCamera::Current();
    // World size of one canvas unit: at 0.01 world units per pixel and a factor of 2, a unit
    // covers 0.02.
    float unit = view.WorldUnitsPerPixel() * s;
    Vector3 cam = view.position;
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size();
    rt->anchoredPosition = {cam.x, cam.y};
    rt->localPosition = {cam.x, cam.y, cam.z + planeDistance};
    rt->syncedLocal_ = rt->localPosition.xy();
    rt->localRotation = Quaternion::identity();
    rt->localScale = {unit, unit, unit};
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    RectTransform* rt = rectTransform();
    if (!rt) return WorldToScreenPoint(world);
    const_cast<Canvas*>(this)->Drive();
    Vector3 local = rt->InverseTransformPoint(world);
    float s = scaleFactor > 0 ? scaleFactor : 1;
    // Local coordinates start at the canvas centre because the pivot is (0.5, 0.5), hence the half
    // screen: with a factor of 2 and a width of 576, local x 10 gives 20 + 288 = 308.
    return Vector2{local.x, local.y} * s + ScreenSize() / 2;
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    RectTransform* rt = rectTransform();
    if (!rt) return ScreenToWorldPoint(screen);
    const_cast<Canvas*>(this)->Drive();
    float s = scaleFactor > 0 ? scaleFactor : 1;
    Vector2 local = (screen - ScreenSize() / 2) / s;
    return rt->TransformPoint(Vector3{local.x, local.y, 0});
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    World& w = World::Get();
    for (Scene* s : {&w.activeScene(), &w.persistentScene()}) {
        for (GameObject* root : s->roots) {
            if (!root->activeSelf() || root->IsDestroyPending()) continue;
            for (auto& c : root->components())
                if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled()) {
                    out.push_back(canvas);
                    break;
                }
        }
    }
    // Stable, so that canvases with equal sortingOrder keep the scene order they were collected
    // in.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

Vector2 Canvas::ScreenSize() { return UiCamera::ScreenSize(); }
Vector2 Canvas::WorldToScreenPoint(Vector3 world) { return UiCamera::WorldToScreen(world); }
Vector3 Canvas::ScreenToWorldPoint(Vector2 screen, float z) { return UiCamera::ScreenToWorld(screen, z); }
float Canvas::WorldUnitsPerPixel() { return UiCamera::WorldUnitsPerPixel(); }
Vector3 Canvas::CameraPosition() { return UiCamera::Position(); }

}  // namespace platform

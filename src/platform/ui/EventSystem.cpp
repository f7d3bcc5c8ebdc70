/*
 * Turns the mouse state into pointer events on scene objects and passes typed text to the focused
 * input field. Process compares the button and position with the shared State and calls Press,
 * Move, Release and Scroll; Press chooses the handlers that Move and Release later send to. A
 * press looks for a UI object first and a world object second, and each pointer event goes to the
 * nearest object at or above the hit that takes it. Handlers may destroy or disable objects, so
 * targets are held through Ref and checked again after calls out. Install has to add the hook
 * before any of this runs by itself.
 */
#include "platform/ui/EventSystem.h"

#include <limits>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/MainLoop.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWalker.h"
#include "platform/ui/WorldPointerTarget.h"

namespace platform {
namespace {

constexpr const char* kHookName = "ui.pointer";

// What lasts from frame to frame for the single pointer. `data` is replaced at each press, while
// the focus, threshold and pickers outlive it.
struct State {
    PointerEventData data;
    bool pressed = false;
    Ref<GameObject> upTarget;  // the pointer-up handler chosen at press time
    Ref<InputField> focus;
    int threshold = 10;
    std::vector<std::pair<std::string, EventSystem::WorldPicker>> pickers;
};
// A function-local static is built on first use, so callers do not depend on the order in which
// statics are set up.
State& S() {
    static State s;
    return s;
}

struct UiHit {
    GameObject* go = nullptr;
    // True on a miss, so that Press and Release, which test it for world hits as well, let those
    // through.
    bool interactable = true;
};

UiHit RaycastCanvases(Vector2 p) {
    UiHit hit;
    UiWalker::WalkAll(
        [&](const UiNode& n) {
            if (!n.blocksRaycasts) return;
            for (auto& c : n.gameObject->components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (g && g->enabled() && g->raycastTarget && n.Contains(p)) {
                    // The walk goes on after a match and a later node overwrites it, so the last
                    // match in walk order wins. The return leaves only this node's callback.
                    hit = {n.gameObject, n.interactable};
                    return;
                }
            }
        });
    return hit;
}

// Whether component `c` takes part in routing events of `kind` through
// interface I.
template <class I>
bool Takes(Component* c, PointerEventKind kind) {
    if (!dynamic_cast<I*>(c) || !c->isActiveAndEnabled()) return false;
    // A trigger without an entry for this kind is passed over, so the search can go on to a
    // parent.
    if (auto* t = dynamic_cast<EventTrigger*>(c)) return t->Handles(kind);
    return true;
}

// Climbs from `from` itself to the root and returns the first object with a component that takes
// the event, or null.
template <class I>
GameObject* FindHandler(GameObject* from, PointerEventKind kind) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        for (auto& c : go->components())
            if (Takes<I>(c.get(), kind)) return go;
    }
    return nullptr;
}

template <class I, class F>
void Send(GameObject* go, PointerEventKind kind, F call) {
    if (!go) return;
    // The targets are gathered before the first call, since a handler may change the component
    // list. Each is checked again before its own call, because an earlier handler may have
    // disabled or destroyed it.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (Takes<I>(c.get(), kind)) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        MainLoop::Guard("pointer event", [&] { call(*dynamic_cast<I*>(c)); });
    }
}

// Unlike the pointer events, this goes to the hit object alone and not to its parents.
void SendMouseDown(GameObject* go) {
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (c.get() != go->transform() && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.get(); c && c->isActiveAndEnabled())
            MainLoop::Guard("OnMouseDown", [&] { c->OnMouseDown(); });
}

void Move(Vector2 pos) {
    State& s = S();
    PointerEventData& d = s.data;
    // Must come before the position is overwritten, or the delta would be zero.
    d.delta = pos - d.position;
    d.position = pos;
    d.pointerCurrentRaycast = {EventSystem::RaycastTop(pos), pos};
    GameObject* drag = d.pointerDrag.get();
    if (!d.dragging && drag) {
        float t = static_cast<float>(s.threshold);
        // Squared lengths from the press point, not from the last position: at threshold 10, an
        // offset of (6, 8) gives 100 >= 100 and starts the drag.
        if ((pos - d.pressPosition).SqrMagnitude() >= t * t) {
            d.dragging = true;
            // A drag rules out the click that Release would otherwise send.
            d.eligibleForClick = false;
            // A separate up handler is let go as soon as the drag begins, and clearing upTarget
            // keeps Release from sending it a second up. When the dragged object is the up handler
            // itself, it gets its up at the release.
            if (GameObject* up = s.upTarget.get(); up && up != drag) {
                s.upTarget = nullptr;
                Send<IPointerUpHandler>(up, PointerEventKind::Up, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            }
            Send<IBeginDragHandler>(drag, PointerEventKind::BeginDrag,
                                    [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        }
    }
    // Also reached in the move that began the drag, so OnDrag follows OnBeginDrag at once. The
    // target is read again because OnBeginDrag may have destroyed it.
    if (d.dragging)
        if (GameObject* g = d.pointerDrag.get())
            Send<IDragHandler>(g, PointerEventKind::Drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void Press(Vector2 pos) {
    State& s = S();
    // A fresh record, so nothing from the last press, such as its drag or click target, leaks into
    // this one.
    s.data = PointerEventData{};
    s.upTarget = nullptr;
    PointerEventData& d = s.data;
    d.position = d.pressPosition = pos;
    UiHit ui = RaycastCanvases(pos);
    GameObject* hit = ui.go;
    bool world = false;
    // The world is asked only when no graphic was hit, so UI shields the objects behind it.
    if (!hit) {
        hit = EventSystem::RaycastWorld(pos);
        world = hit != nullptr;
    }
    d.pointerPressRaycast = d.pointerCurrentRaycast = {hit, pos};
    d.rawPointerPress = hit;
    s.pressed = true;
    // A press outside the field being edited ends the editing.
    if (InputField* f = s.focus.get())
        if (!hit || !hit->transform()->IsChildOf(f->transform())) f->DeactivateInputField();
    // A UI object that is not interactable swallows the press: the hit is recorded and `pressed`
    // is set, but no handler is chosen, so the moves and release that follow reach nobody.
    if (!hit || !ui.interactable) return;
    // OnMouseDown may destroy the hit object; the Ref then reads as null and the press stops
    // there.
    Ref<GameObject> keep(hit);
    if (world) SendMouseDown(hit);
    if (!keep) return;
    GameObject* down = FindHandler<IPointerDownHandler>(hit, PointerEventKind::Down);
    GameObject* click = FindHandler<IPointerClickHandler>(hit, PointerEventKind::Click);
    // Without a down handler, the object that would take the click counts as the pressed one.
    d.pointerPress = down ? down : click;
    d.pointerClick = click;
    d.pointerDrag = FindHandler<IDragHandler>(hit, PointerEventKind::Drag);
    s.upTarget = FindHandler<IPointerUpHandler>(hit, PointerEventKind::Up);
    d.eligibleForClick = click != nullptr;
    // Sent last, so that the handler sees the click and drag targets already filled in.
    Send<IPointerDownHandler>(down, PointerEventKind::Down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

// Ends the press in a fixed order: a last move, pointer up, click, end of drag, then the targets
// are cleared.
void Release(Vector2 pos) {
    State& s = S();
    PointerEventData& d = s.data;
    // The last stretch counts as movement: a press at (100, 100) released at (120, 100) passes a
    // threshold of 10, so it begins a drag and does not click.
    if (!(pos == d.position)) Move(pos);
    d.delta = {};
    if (GameObject* up = s.upTarget.get()) {
        s.upTarget = nullptr;
        Send<IPointerUpHandler>(up, PointerEventKind::Up, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    }
    if (d.eligibleForClick && d.pointerClick) {
        // Cast again, since the pointer may have moved and the up handler may have changed the
        // scene. The handlers are compared rather than the hit objects, so going from a button's
        // label to its icon still clicks.
        UiHit ui = RaycastCanvases(pos);
        GameObject* over = ui.go ? ui.go : EventSystem::RaycastWorld(pos);
        d.pointerCurrentRaycast = {over, pos};
        if (over && ui.interactable && FindHandler<IPointerClickHandler>(over, PointerEventKind::Click) == d.pointerClick.get()) {
            d.clickCount = 1;
            Send<IPointerClickHandler>(d.pointerClick.get(), PointerEventKind::Click,
                                       [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
    }
    if (d.dragging)
        if (GameObject* g = d.pointerDrag.get())
            Send<IEndDragHandler>(g, PointerEventKind::EndDrag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // The handlers above still saw the press as it was; only now are its flags and targets
    // dropped. The positions stay.
    s.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerClick = nullptr;
    d.pointerDrag = nullptr;
}

// The wheel goes to the nearest scroll handler at or above what is under the
// pointer, pressed or not; a pop-up's dim above a list takes it.
void Scroll(Vector2 pos, Vector2 notches) {
    UiHit ui = RaycastCanvases(pos);
    if (!ui.go || !ui.interactable) return;
    GameObject* target = FindHandler<IScrollHandler>(ui.go, PointerEventKind::Scroll);
    // A record of its own, so that scrolling during a press leaves the press data alone.
    PointerEventData d;
    d.position = pos;
    d.scrollDelta = notches;
    d.pointerCurrentRaycast = {ui.go, pos};
    Send<IScrollHandler>(target, PointerEventKind::Scroll, [&](IScrollHandler& h) { h.OnScroll(d); });
}

template <class F>
void ForEachObject(GameObject* go, const F& fn) {
    // UI objects too: a collider on a picture-less UI object (a face zone)
    // is pressable when no graphic took the press.
    if (!go->activeSelf() || go->IsDestroyPending()) return;
    fn(go);
    for (Transform* t : go->transform()->children()) ForEachObject(t->gameObject(), fn);
}

}  // namespace

void EventSystem::Reflect(Fields& f) { f.Field("pixelDragThreshold", pixelDragThreshold); }

// The threshold is shared, so the instance enabled last decides it.
void EventSystem::OnEnable() { SetDragThreshold(pixelDragThreshold); }

void EventSystem::Install() { MainLoop::AddHook(FramePhase::Input, kHookName, [] { Process(); }); }
void EventSystem::Uninstall() { MainLoop::RemoveHook(kHookName); }

// Drops the press without sending up or end-drag events, and the focus without telling the field.
// The world pickers stay registered.
void EventSystem::Reset() {
    State& s = S();
    s.data = PointerEventData{};
    s.pressed = false;
    s.upTarget = nullptr;
    s.focus = nullptr;
    s.threshold = 10;
}

void EventSystem::Process() {
    State& s = S();
    Vector2 pos = Input::mousePosition();
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    if (down) {
        // A new press while the old one still counts as held: the old one is ended at its last
        // known position, so its handlers get their up first.
        if (s.pressed) Release(s.data.position);
        Press(pos);
    } else if (s.pressed && !up && !Input::GetMouseButton(0)) {
        Release(pos);  // the release was lost (input reset)
        return;
    }
    if (s.pressed && !up && !(pos == s.data.position)) Move(pos);
    // When down and up fall in the same frame, Press has just run above, so a quick tap still gets
    // both halves.
    if (up && s.pressed) Release(pos);
    if (Vector2 wheel = Input::mouseScrollDelta(); !(wheel == Vector2{})) Scroll(pos, wheel);
}

int EventSystem::dragThreshold() { return S().threshold; }
// At 0 the first move after a press already starts a drag, if there is something to drag.
void EventSystem::SetDragThreshold(int pixels) { S().threshold = pixels < 0 ? 0 : pixels; }

GameObject* EventSystem::RaycastUI(Vector2 p) { return RaycastCanvases(p).go; }

GameObject* EventSystem::RaycastTop(Vector2 p) {
    if (GameObject* ui = RaycastUI(p)) return ui;
    return RaycastWorld(p);
}

GameObject* EventSystem::RaycastWorld(Vector2 screen) {
    Vector2 w = Canvas::ScreenToWorldPoint(screen, 0).xy();
    GameObject* best = nullptr;
    float bestZ = std::numeric_limits<float>::infinity();
    auto consider = [&](GameObject* go) {
        float z = go->transform()->position().z;
        if (z <= bestZ) {  // nearer the camera; ties: the later object
            best = go;
            bestZ = z;
        }
    };
    World& world = World::Get();
    for (Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        // A copy of the list, so the loop does not depend on the scene's own list staying
        // unchanged.
        auto roots = scene->roots;
        for (GameObject* root : roots)
            ForEachObject(root, [&](GameObject* go) {
                for (auto& c : go->components()) {
                    auto* t = dynamic_cast<WorldPointerTarget*>(c.get());
                    if (t && c->isActiveAndEnabled() && t->ContainsWorldPoint(w)) {
                        consider(go);
                        // One matching component is enough for the object.
                        break;
                    }
                }
            });
    }
    // Copied because a picker may add or remove pickers while it runs. Pickers come after the
    // scene objects, so at equal depth a picked object wins.
    auto pickers = S().pickers;
    for (auto& entry : pickers) {
        auto& pick = entry.second;  // a lambda may not capture a structured binding under clang 14
        GameObject* go = nullptr;
        MainLoop::Guard("world picker", [&] { go = pick(w); });
        if (go && go->activeInHierarchy()) consider(go);
    }
    return best;
}

bool EventSystem::IsPointerOverUI() { return RaycastUI(Input::mousePosition()) != nullptr; }

// Tries the centre of a RectTransform, then that of the first pointer target, then the plain
// position. False only for a null object.
bool EventSystem::ScreenPointOf(const GameObject* go, Vector2& p) {
    if (!go) return false;
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        p = rt->ScreenCenter();
        return true;
    }
    for (auto& c : go->components())
        if (auto* t = dynamic_cast<WorldPointerTarget*>(c.get())) {
            Vector2 wc = t->WorldCenter();
            p = Canvas::WorldToScreenPoint(Vector3{wc.x, wc.y, 0});
            return true;
        }
    p = Canvas::WorldToScreenPoint(go->transform()->position());
    return true;
}

bool EventSystem::IsHitAtCenter(const GameObject* go, Vector2* screenPoint) {
    if (!go || !go->activeInHierarchy()) return false;
    Vector2 p;
    if (!ScreenPointOf(go, p)) return false;
    // Written before the hit test, so the caller gets the point even when something else covers
    // it.
    if (screenPoint) *screenPoint = p;
    GameObject* top = RaycastTop(p);
    // A hit on something below the object counts too, such as a label inside a button.
    return top && top->transform()->IsChildOf(go->transform());
}

void EventSystem::AddWorldPicker(const std::string& name, WorldPicker picker) {
    // A name has one picker at most; replacing it moves it to the end of the list, which matters
    // for ties in RaycastWorld.
    RemoveWorldPicker(name);
    S().pickers.emplace_back(name, std::move(picker));
}

void EventSystem::RemoveWorldPicker(const std::string& name) {
    auto& p = S().pickers;
    std::erase_if(p, [&](auto& e) { return e.first == name; });
}

void EventSystem::TypeText(std::string_view utf8) {
    // Without a focused field the text is dropped, as are the composition, backspace and submit
    // calls below.
    if (InputField* f = S().focus.get()) f->InsertText(utf8);
}
void EventSystem::SetComposition(std::string_view utf8) {
    if (InputField* f = S().focus.get()) f->SetComposition(utf8);
}
void EventSystem::Backspace() {
    if (InputField* f = S().focus.get()) f->Backspace();
}
void EventSystem::Submit() {
    if (InputField* f = S().focus.get()) f->Submit();
}

InputField* EventSystem::focusedField() { return S().focus.get(); }

void EventSystem::SetFocus(InputField* field) {
    State& s = S();
    InputField* old = s.focus.get();
    if (old == field) return;
    // Stored before the old field is closed, so anything that runs on closing sees the new focus.
    // A field that has already given up its focus is not closed again.
    s.focus = field;
    if (old && old->isFocused()) old->DeactivateInputField();
}

bool EventSystem::WantsTextInput() {
    InputField* f = focusedField();
    // The focus can rest on a field that has since been disabled, which should not ask for text.
    return f && f->isActiveAndEnabled();
}

Rect EventSystem::TextInputRect() {
    InputField* f = focusedField();
    if (!f) return {};
    auto* rt = dynamic_cast<RectTransform*>(f->transform());
    // Empty as well when the field does not sit on a RectTransform.
    return rt ? rt->ScreenRect() : Rect{};
}

// A reference to the live record: later events change it and the next press replaces its contents.
const PointerEventData& EventSystem::pointer() { return S().data; }
bool EventSystem::isPressed() { return S().pressed; }

}  // namespace platform

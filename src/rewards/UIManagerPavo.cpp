/*
 * Opens and closes a panel body by tweening its scale, alpha or position, and fades a mask
 * alongside. Init must run first, as it takes the parts and the resting position the transitions
 * work from; a transition whose parts are missing returns at once. Opening ones set their start
 * values and activate the body, while closing ones restore the visible state and deactivate it
 * when they complete. Body and mask keep separate tweens, so stopping one leaves the other
 * running.
 */
#include "rewards/UIManagerPavo.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {
constexpr float kMaskAlpha = 0.5f;
constexpr float kMaskSeconds = 0.2f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kMoveSeconds = 0.25f;
// A slide starts one screen height below the resting place.
constexpr float kMoveDistance = 1024;
}  // namespace

void UIManagerPavo::Init(GameObject* body, Image* mask) {
    body_ = body;
    canvasGroup = body ? body->GetComponent<CanvasGroup>() : nullptr;
    rectTranform = body ? dynamic_cast<RectTransform*>(body->transform()) : nullptr;
    // This is the place slides return to, so Init must not run in the middle of a slide: it would
    // record a passing position as the resting one.
    if (RectTransform* rt = rectTranform.get()) restingPosition_ = rt->anchoredPosition;
    _MaskBg = mask;
}

GameObject* UIManagerPavo::body() const { return body_.get(); }

// Zoom and slide are aimed at the transform and fade at the canvas group, so both targets are
// cleared whichever kind ran last.
void UIManagerPavo::StopBody() {
    bodySequence_.Kill();
    if (GameObject* go = body()) Tween::KillTweensOf(go->transform());
    if (CanvasGroup* group = canvasGroup.get()) Tween::KillTweensOf(group);
}

void UIManagerPavo::StopMask() { maskTween_.Kill(); }

void UIManagerPavo::PanelZoomIn() {
    GameObject* go = body();
    if (!go) return;
    StopBody();
    go->SetActive(true);
    Transform* t = go->transform();
    t->localScale = {0, 0, 1};
    // The three steps run one after another, 0.2 + 0.1 + 0.05 = 0.35 seconds in all.
    bodySequence_ = Sequence::Create()
                        .Append(Tween::Scale(t, 1.1f, 0.2f))
                        .Append(Tween::Scale(t, 0.95f, 0.1f))
                        .Append(Tween::Scale(t, 1.0f, 0.05f))
                        .SetTarget(t);
}

void UIManagerPavo::PanelZoomOut() {
    GameObject* go = body();
    if (!go) return;
    StopBody();
    Transform* t = go->transform();
    // Closing starts from full size, even when it interrupts an opening that had only reached part
    // of it.
    t->localScale = {1, 1, 1};
    Ref<GameObject> target(go);
    bodySequence_ = Sequence::Create().Append(Tween::Scale(t, 0.0f, 0.15f)).SetTarget(t).OnComplete([target] {
        if (GameObject* g = target.get()) {
            // Fade and slide do not set the scale, so it must be back at 1 before the body is next
            // opened by one of them.
            g->transform()->localScale = {1, 1, 1};
            g->SetActive(false);
        }
    });
}

void UIManagerPavo::MaskBgTweenr(bool open) {
    Image* mask = _MaskBg.get();
    if (!mask) return;
    StopMask();
    if (open) {
        mask->gameObject()->SetActive(true);
        mask->color = Color::clear();
        maskTween_ = Tween::Fade(mask, kMaskAlpha, kMaskSeconds);
        return;
    }
    // Starts from the full dimming even if the fade-in was cut short. The fade lasts 0.2 seconds
    // against 0.15 for the zoom-out, so the mask clears slightly after the body has gone.
    mask->color = {0, 0, 0, kMaskAlpha};
    Ref<GameObject> target(mask->gameObject());
    maskTween_ = Tween::Fade(mask, 0.0f, kMaskSeconds).OnComplete([target] {
        if (GameObject* g = target.get()) g->SetActive(false);
    });
}

void UIManagerPavo::PanelFadeIn() {
    GameObject* go = body();
    CanvasGroup* group = canvasGroup.get();
    if (!go || !group) return;
    StopBody();
    go->SetActive(true);
    group->alpha = 0;
    bodySequence_ = Sequence::Create().Append(Tween::Fade(group, 1.0f, kFadeSeconds)).SetTarget(group);
}

// Alpha is not reset first, so a fade-out that interrupts a fade-in continues from the value
// reached.
void UIManagerPavo::PanelFadeOut() {
    GameObject* go = body();
    CanvasGroup* group = canvasGroup.get();
    if (!go || !group) return;
    StopBody();
    Ref<GameObject> target(go);
    bodySequence_ = Sequence::Create().Append(Tween::Fade(group, 0.0f, kFadeSeconds)).SetTarget(group).OnComplete(
        [target, g = Ref<CanvasGroup>(group)] {
            // Zoom and slide leave alpha alone, so a body left at 0 would open invisible with
            // them.
            if (CanvasGroup* cg = g.get()) cg->alpha = 1;
            if (GameObject* o = target.get()) o->SetActive(false);
        });
}

void UIManagerPavo::PanelMoveIn() {
    RectTransform* rt = rectTranform.get();
    if (!rt) return;
    StopBody();
    rt->gameObject()->SetActive(true);
    // A resting place of (0, 40) gives a start of (0, -984). OutBack then carries the body
    // slightly past the resting place before it settles.
    rt->anchoredPosition = restingPosition_ + Vector2{0, -kMoveDistance};
    bodySequence_ =
        Sequence::Create().Append(Tween::Move(rt, restingPosition_, kMoveSeconds).SetEase(Ease::OutBack)).SetTarget(rt);
}

void UIManagerPavo::PanelMoveOut() {
    RectTransform* rt = rectTranform.get();
    if (!rt) return;
    StopBody();
    // Copied so that the callback carries the value itself and does not depend on this component
    // still existing.
    const Vector2 rest = restingPosition_;
    bodySequence_ = Sequence::Create()
                        .Append(Tween::Move(rt, rest + Vector2{0, -kMoveDistance}, kMoveSeconds).SetEase(Ease::InBack))
                        .SetTarget(rt)
                        .OnComplete([r = Ref<RectTransform>(rt), rest] {
                            if (RectTransform* t = r.get()) {
                                t->anchoredPosition = rest;
                                t->gameObject()->SetActive(false);
                            }
                        });
}

// The kind selects only the body's animation; the mask fades the same way for all three.
void UIManagerPavo::Show(PanelTransition kind) {
    switch (kind) {
        case PanelTransition::Fade: PanelFadeIn(); break;
        case PanelTransition::Zoom: PanelZoomIn(); break;
        case PanelTransition::Move: PanelMoveIn(); break;
    }
    MaskBgTweenr(true);
}

void UIManagerPavo::Hide(PanelTransition kind) {
    switch (kind) {
        case PanelTransition::Fade: PanelFadeOut(); break;
        case PanelTransition::Zoom: PanelZoomOut(); break;
        case PanelTransition::Move: PanelMoveOut(); break;
    }
    MaskBgTweenr(false);
}

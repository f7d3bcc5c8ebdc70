#pragma once
// A panel that opens and closes with a short tween (fade, zoom or slide)
// over a dimming mask. The calendar panel builds on it; the zoom is the one
// its buttons use.
#include "platform/anim/Sequence.h"
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace platform

enum class PanelTransition { Fade = 0, Zoom = 1, Move = 2 };
template <>
struct platform::EnumNames<PanelTransition> {
    static constexpr std::string_view names[] = {"Fade", "Zoom", "Move"};
};

class UIManagerPavo : public platform::Component {
public:
    UIManagerPavo() { wantsUpdate = false; }

    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::RectTransform> rectTranform;
    platform::Ref<platform::Image> _MaskBg;

    // The animated body (its CanvasGroup and rectangle) and the mask behind it.
    void Init(platform::GameObject* body, platform::Image* mask);

    // Shows the body and pops it up from nothing: 1.1, 0.95, then 1.
    void PanelZoomIn();
    // Shrinks the body away, then hides it (at scale 1, ready for next time).
    void PanelZoomOut();
    // Fades the mask in to half black, or out and hides it.
    void MaskBgTweenr(bool open);

    void Show(PanelTransition kind);
    void Hide(PanelTransition kind);

private:
    void PanelFadeIn();
    void PanelFadeOut();
    void PanelMoveIn();
    void PanelMoveOut();
    platform::GameObject* body() const;
    // Ends the body's or the mask's running animation, so that a quick
    // open-close-open never leaves a hiding callback behind.
    void StopBody();
    void StopMask();

    platform::Ref<platform::GameObject> body_;
    platform::Sequence bodySequence_;
    platform::Tween maskTween_;
    platform::Vector2 restingPosition_{};
};

#pragma once
// Tween: animates a value from where it is to a target over a duration, in
// the Animate phase of every frame, then runs its completion callback.
//
//   Tween::Scale(body->transform(), 1.1f, 0.2f).SetEase(Ease::OutBack).OnComplete([&] { ... });
//   Tween::Fade(maskImage, 0.5f, 0.2f);
//
// The start value is read when the tween starts (after its delay), so tweens
// appended in a Sequence continue from where the previous one ended. The
// default ease is OutQuad. A tween dies with its target: once the object is
// destroyed it stops without calling back. Handles are cheap copies; a
// tween runs whether or not a handle is kept.
#include <functional>
#include <memory>

#include "platform/anim/Ease.h"
#include "platform/core/Math.h"

namespace platform {

class CanvasGroup;
class GameObject;
class Graphic;
class Object;
class Transform;
class TweenCore;

class Tween {
public:
    Tween() = default;

    // Local scale to `to` (all three axes, or x and y with a float; z stays).
    static Tween Scale(Transform* transform, Vector3 to, float duration);
    static Tween Scale(Transform* transform, float to, float duration);
    // Colour alpha of a graphic (Image, RawImage, Text), or a CanvasGroup's alpha.
    static Tween Fade(Graphic* graphic, float to, float duration);
    static Tween Fade(CanvasGroup* group, float to, float duration);
    // The object's CanvasGroup if it has one, else its graphic.
    static Tween Fade(GameObject* object, float to, float duration);
    // Local position (a RectTransform's anchored position) to `to`.
    static Tween Move(Transform* transform, Vector2 to, float duration);
    // Any float: `get` is read at the start, `set` is called every frame.
    // The tween dies with `target` (may be null: lives until done).
    static Tween To(const Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> callback);

    // Stops; with `complete` it jumps to the end and calls back.
    void Kill(bool complete = false);
    bool IsActive() const;    // neither finished nor killed
    bool IsComplete() const;  // ran to its end
    float Duration() const;

    // Kills every tween of an object (or of any of its components).
    static int KillTweensOf(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();

    const std::shared_ptr<TweenCore>& core() const { return core_; }

private:
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<TweenCore> core_;
};

}  // namespace platform

#pragma once
// CanvasGroup: settings for an object and everything below it. `alpha`
// multiplies the drawing of the whole subtree; `interactable` false makes
// its buttons and fields inert and its objects take no pointer events (a
// press there is swallowed); `blocksRaycasts` false lets the pointer pass
// through the subtree to what lies beneath. Nested groups combine unless a
// group ignores its parents.
#include "platform/core/Component.h"
#include "platform/render/Drawable.h"

namespace platform {

class GameObject;

class CanvasGroup : public Drawable {
public:
    CS_COMPONENT(CanvasGroup)
    CanvasGroup() { wantsUpdate = false; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Reflect(Fields& f) override;
    bool IsScreenSpace() const override { return true; }
    void Draw(RenderContext& context) override;
    void EndDraw(RenderContext& context) override;
    void SetAlpha(float value) { alpha = value; }

    // The combined settings of the groups over `go` (its own included).
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject* go);
    // Folds this group into the effect inherited from above.
    Effect Combine(const Effect& inherited) const;
};

}  // namespace platform

/*
 * Applies a group's settings along two paths: drawing brackets the subtree with an alpha push and
 * pop, while EffectOn works the settings out on demand by climbing from an object through its
 * parents.
 */
#include "platform/ui/CanvasGroup.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"

namespace platform {

void CanvasGroup::Reflect(Fields& f) {
    f.Field("alpha", alpha);
    f.Field("interactable", interactable);
    f.Field("blocksRaycasts", blocksRaycasts);
    f.Field("ignoreParentGroups", ignoreParentGroups);
}

void CanvasGroup::Draw(RenderContext& context) {
    float a = alpha;
    // Ignoring the groups above: undo their alpha for this subtree.
    if (ignoreParentGroups && context.alpha() > 0) a = alpha / context.alpha();
    context.PushAlpha(a);
}

void CanvasGroup::EndDraw(RenderContext& context) { context.PopAlpha(); }

CanvasGroup::Effect CanvasGroup::Combine(const Effect& inherited) const {
    Effect e = ignoreParentGroups ? Effect{} : inherited;
    e.alpha *= alpha;
    e.interactable = e.interactable && interactable;
    e.blocksRaycasts = e.blocksRaycasts && blocksRaycasts;
    return e;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* go) {
    // Collected bottom up, applied top down.
    std::vector<const CanvasGroup*> groups;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (auto& c : t->gameObject()->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) {
                groups.push_back(g);
                stop = stop || g->ignoreParentGroups;
            }
        // Groups higher up could not matter, since Combine discards what it inherits at the
        // ignoring group.
        if (stop) break;
    }
    Effect e;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) e = (*it)->Combine(e);
    return e;
}

}  // namespace platform

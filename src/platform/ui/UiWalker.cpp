/*
 * Walks canvas trees depth first and hands the visitor one UiNode per active object. Walk builds
 * the root node from the canvas, then TreeWalk::Node derives each child from a copy of its parent,
 * so mapping, clip and group settings accumulate downwards. Contains and IsCulled later answer hit
 * and visibility questions from that accumulated state alone.
 */
#include "platform/ui/UiWalker.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// State of one canvas walk. pendingClips works as a stack: a scroll view pushes its viewport, the
// descendants look for themselves in it, and the entry is dropped once the scroll view's subtree
// is done.
struct TreeWalk {
    const UiWalker::Visitor& visit;
    Canvas* canvas;
    std::vector<const Transform*> pendingClips;  // viewports below a scroll view being walked

    void Node(GameObject* go, const UiNode& parent, const Rect& parentRect) {
        // Returning here skips the whole subtree, so children of an inactive object are never
        // visited.
        if (!go->activeSelf() || go->IsDestroyPending()) return;
        Transform* t = go->transform();
        UiNode node = parent;
        node.gameObject = go;
        node.rectTransform = dynamic_cast<RectTransform*>(t);

        // Components that shape the walk, in one pass.
        size_t clipMark = pendingClips.size();
        bool clipsSelf = false;
        for (auto& c : go->components()) {
            Component* comp = c.get();
            if (comp == t || !comp->enabled()) continue;
            if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
                // The group combines with what the parent passed down, so nested groups build on
                // each other.
                CanvasGroup::Effect e{node.alpha, node.interactable, node.blocksRaycasts};
                e = g->Combine(e);
                node.alpha = e.alpha;
                node.interactable = e.interactable;
                node.blocksRaycasts = e.blocksRaycasts;
            } else if (auto* s = dynamic_cast<ScrollRect*>(comp)) {
                // A separate viewport does the clipping, so it is only noted here and the clip
                // starts when the walk reaches it. Without one the scroll view clips itself.
                if (s->viewport && s->viewport.get() != t)
                    pendingClips.push_back(s->viewport.get());
                else
                    clipsSelf = true;
            } else if (auto* l = dynamic_cast<LayoutGroup*>(comp)) {
                // Has to run before the children are walked, since their rectangles are computed
                // from what the layout has set.
                l->Apply();
            }
        }

        Vector2 localXY;
        if (node.rectTransform) {
            RectTransform* rt = node.rectTransform;
            localXY = rt->LocalXYIn(parentRect);
            Vector2 size = rt->SizeIn(parentRect);
            // The pivot is the local origin: size 100 x 40 with pivot (0.5, 0.5) gives a rectangle
            // from (-50, -20) to (50, 20).
            node.rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
        } else {
            localXY = t->localPosition.xy();
            node.rect = {};
        }
        node.toScreen = parent.toScreen * Affine2D::FromTransform(localXY, t->localRotation, t->localScale);

        // Only entries below clipMark are searched; those were pushed by ancestors, not by this
        // object.
        if (clipsSelf || std::find(pendingClips.begin(), pendingClips.begin() + static_cast<long>(clipMark), t) !=
                             pendingClips.begin() + static_cast<long>(clipMark)) {
            Rect bounds = node.ScreenBounds();
            // An inherited clip can only shrink, so nested scroll views limit their content to the
            // overlap.
            node.clip = node.clipped ? Intersect(node.clip, bounds) : bounds;
            node.clipped = true;
        }

        visit(node);
        // Index loop: a visitor may not change the tree, but layout above may
        // have; children are read fresh.
        for (size_t i = 0; i < t->children().size(); ++i) Node(t->children()[i]->gameObject(), node, node.rect);
        // Drops this object's viewports so that its later siblings are not matched against them.
        pendingClips.resize(clipMark);
    }
};
}  // namespace

bool UiNode::Contains(Vector2 p) const {
    if (clipped && !clip.Contains(p) && !(p.x == clip.xMax() || p.y == clip.yMax())) return false;
    Affine2D inv;
    // A mapping without an inverse, such as one scaled to zero, has no local point to test and
    // counts as a miss.
    if (!toScreen.Inverse(inv)) return false;
    Vector2 local = inv.Apply(p);
    return local.x >= rect.xMin() && local.x <= rect.xMax() && local.y >= rect.yMin() && local.y <= rect.yMax();
}

// Merely touching an edge counts as outside: bounds whose xMax is exactly 0 are culled.
bool UiNode::IsCulled(const Rect& b) const {
    Vector2 screen = Canvas::ScreenSize();
    if (b.xMax() <= 0 || b.yMax() <= 0 || b.xMin() >= screen.x || b.yMin() >= screen.y) return true;
    if (clipped && (b.xMax() <= clip.xMin() || b.yMax() <= clip.yMin() || b.xMin() >= clip.xMax() ||
                    b.yMin() >= clip.yMax()))
        return true;
    return false;
}

void UiWalker::Walk(Canvas& canvas, const Visitor& visit) {
    GameObject* root = canvas.gameObject();
    auto* rt = canvas.rectTransform();
    if (!root || !rt || !root->activeSelf()) return;
    // Drive comes before the scale factor and size are read below.
    canvas.Drive();
    float s = canvas.scaleFactor > 0 ? canvas.scaleFactor : 1;
    Vector2 half = Canvas::ScreenSize() / 2;
    Vector2 size = canvas.size();

    UiNode top;
    top.canvas = &canvas;
    // Puts the canvas origin at the screen centre: at scale 2, local (10, 0) lands 20 pixels right
    // of it.
    top.toScreen = Affine2D{s, 0, 0, s, half.x, half.y};
    TreeWalk w{visit, &canvas, {}};
    // The root is placed by the canvas: its rectangle is the screen.
    UiNode node = top;
    node.gameObject = root;
    node.rectTransform = rt;
    node.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    for (auto& c : root->components())
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) {
            CanvasGroup::Effect e = g->Combine({});
            node.alpha = e.alpha;
            node.interactable = e.interactable;
            node.blocksRaycasts = e.blocksRaycasts;
        }
    visit(node);
    for (size_t i = 0; i < rt->children().size(); ++i) w.Node(rt->children()[i]->gameObject(), node, node.rect);
}

void UiWalker::WalkAll(const Visitor& visit) {
    for (Canvas* c : Canvas::ActiveCanvases()) Walk(*c, visit);
}

}  // namespace platform

/*
 * Positions the active children of a rectangle in a row, a column or a grid. Apply gathers the
 * children and their sizes, then PlaceInGrid or PlaceInLine measures the block, fits the group's
 * own rectangle to it if asked, and hands each child to Place. Local y points up, so rows and
 * columns run from yMax downwards.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void LayoutGroup::Reflect(Fields& f) {
    f.Field("kind", kind);
    f.Field("spacing", spacing);
    f.Field("paddingLeft", paddingLeft);
    f.Field("paddingRight", paddingRight);
    f.Field("paddingTop", paddingTop);
    f.Field("paddingBottom", paddingBottom);
    f.Field("childAlignment", childAlignment);
    f.Field("cellSize", cellSize);
    f.Field("constraint", constraint);
    f.Field("constraintCount", constraintCount);
    f.Field("fitContent", fitContent);
}

void LayoutGroup::ApplyOn(GameObject* go) {
    if (!go) return;
    for (auto& c : go->components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->enabled()) g->Apply();
}

namespace {
// Puts a child's top-left corner at `topLeft` (parent-local) with size `size`.
void Place(RectTransform* child, const Rect& parentRect, Vector2 topLeft, Vector2 size) {
    // Left pending, that write would replace the anchored position set below at the next sync.
    child->LocalPositionFromAnchors();  // takes over a pending localPosition write
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = size;
    // With topLeft (10, -20), size 100 by 40 and a centred pivot this is (60, -40).
    Vector2 pivotAt{topLeft.x + child->pivot.x * size.x, topLeft.y - (1 - child->pivot.y) * size.y};
    child->anchoredPosition = pivotAt - Vector2{parentRect.xMin(), parentRect.yMax()};
}
}  // namespace

void LayoutGroup::Apply() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    std::vector<RectTransform*> items;
    std::vector<Vector2> sizes;
    // Sizes are read before anything is placed, because fitting the rectangle would change a
    // stretched child's size.
    for (Transform* t : rt->children()) {
        auto* c = dynamic_cast<RectTransform*>(t);
        // Skipped children leave no gap.
        if (!c || !c->gameObject()->activeSelf() || c->gameObject()->IsDestroyPending()) continue;
        items.push_back(c);
        sizes.push_back(kind == LayoutKind::Grid ? cellSize : c->size());
    }
    if (kind == LayoutKind::Grid) PlaceInGrid(*rt, items);
    else PlaceInLine(*rt, items, sizes);
}

void LayoutGroup::PlaceInGrid(RectTransform& rt, const std::vector<RectTransform*>& items) {
    const size_t n = items.size();
    const float hf = HorizontalFraction(childAlignment), vf = VerticalFraction(childAlignment);
    int cols = 1, rows = 1;
    bool columnFirst = constraint == GridConstraint::FixedRowCount;
    if (constraint == GridConstraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
        rows = static_cast<int>((n + cols - 1) / cols);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = static_cast<int>((n + rows - 1) / rows);
    } else {
        float inner = rt.rect().width - paddingLeft - paddingRight;
        // A row has one gap fewer than cells, hence the extra spacing.x: 320 inside, cells of 100
        // and gaps of 10 give 330 / 110 = 3. The small term keeps a quotient rounded to just under
        // a whole number from losing a column.
        cols = std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x) + 1e-4f)));
        rows = static_cast<int>((n + cols - 1) / cols);
    }
    rows = std::max(rows, n ? 1 : 0);
    Vector2 used{cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
                 rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    // Without children a fixed column count would still reserve width; this way a fitted rectangle
    // shrinks to its padding.
    if (n == 0) used = {};
    if (fitContent) {
        // A flexible grid got its columns from the width, so the width is left alone.
        if (constraint != GridConstraint::Flexible)
            rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, used.x + paddingLeft + paddingRight);
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, used.y + paddingTop + paddingBottom);
    }
    // Read after the fit, which moves the edges around the pivot.
    Rect r = rt.rect();
    float x0 = r.xMin() + paddingLeft + (r.width - paddingLeft - paddingRight - used.x) * hf;
    // A vf of 1 keeps the block at the top padding, 0 drops it to the bottom one.
    float y0 = r.yMax() - paddingTop - (r.height - paddingTop - paddingBottom - used.y) * (1 - vf);
    for (size_t i = 0; i < n; ++i) {
        // With 2 fixed rows item 3 lands in column 1, row 1; with 3 columns filled row by row item
        // 4 does.
        int col = columnFirst ? static_cast<int>(i) / rows : static_cast<int>(i) % cols;
        int row = columnFirst ? static_cast<int>(i) % rows : static_cast<int>(i) / cols;
        Place(items[i], r, {x0 + col * (cellSize.x + spacing.x), y0 - row * (cellSize.y + spacing.y)}, cellSize);
    }
}

void LayoutGroup::PlaceInLine(RectTransform& rt, const std::vector<RectTransform*>& items,
                              const std::vector<Vector2>& sizes) {
    const size_t n = items.size();
    const float hf = HorizontalFraction(childAlignment), vf = VerticalFraction(childAlignment);
    const bool rowWise = kind == LayoutKind::Horizontal;
    float mainTotal = 0;
    for (size_t i = 0; i < n; ++i) mainTotal += rowWise ? sizes[i].x : sizes[i].y;
    // The check also keeps n - 1 from wrapping round for an empty list, as n is unsigned.
    if (n > 1) mainTotal += (rowWise ? spacing.x : spacing.y) * static_cast<float>(n - 1);
    if (fitContent) {
        if (rowWise)
            rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, mainTotal + paddingLeft + paddingRight);
        else
            rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, mainTotal + paddingTop + paddingBottom);
    }
    Rect r = rt.rect();
    float innerW = r.width - paddingLeft - paddingRight;
    float innerH = r.height - paddingTop - paddingBottom;
    if (rowWise) {
        float x = r.xMin() + paddingLeft + (innerW - mainTotal) * hf;
        for (size_t i = 0; i < n; ++i) {
            // Across the line each child is aligned by its own height.
            float top = r.yMax() - paddingTop - (innerH - sizes[i].y) * (1 - vf);
            Place(items[i], r, {x, top}, sizes[i]);
            x += sizes[i].x + spacing.x;
        }
    } else {
        float top = r.yMax() - paddingTop - (innerH - mainTotal) * (1 - vf);
        for (size_t i = 0; i < n; ++i) {
            float x = r.xMin() + paddingLeft + (innerW - sizes[i].x) * hf;
            Place(items[i], r, {x, top}, sizes[i]);
            top -= sizes[i].y + spacing.y;
        }
    }
}

}  // namespace platform

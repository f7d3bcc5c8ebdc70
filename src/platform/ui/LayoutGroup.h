#pragma once
// LayoutGroup: lines up the active children of its object, for lists whose
// entries are cloned at run time (choice lists, leaderboard rows). Children
// keep their own sizes in a row or a column; a grid gives each child
// `cellSize`. With `fitContent` the object's own rectangle grows or shrinks
// to hold the children (what a scroll view's content needs).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchorNames.h"

namespace platform {

class GameObject;
class RectTransform;

enum class LayoutKind { Horizontal, Vertical, Grid };
template <>
struct EnumNames<LayoutKind> {
    static constexpr std::string_view names[] = {"Horizontal", "Vertical", "Grid"};
};
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
template <>
struct EnumNames<GridConstraint> {
    static constexpr std::string_view names[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
};

class LayoutGroup : public Component {
public:
    CS_COMPONENT(LayoutGroup)

    LayoutKind kind = LayoutKind::Horizontal;
    Vector2 spacing{};  // between children (x for rows, y for columns, both for grids)
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Vector2 cellSize{100, 100};  // grid
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 1;
    bool fitContent = false;

    void Reflect(Fields& f) override;
    void LateUpdate() override { Apply(); }

    // Places the children now.
    void Apply();
    // Applies every enabled layout group on `go`.
    static void ApplyOn(GameObject* go);

private:
    void PlaceInGrid(RectTransform& rt, const std::vector<RectTransform*>& items);
    void PlaceInLine(RectTransform& rt, const std::vector<RectTransform*>& items, const std::vector<Vector2>& sizes);
};

}  // namespace platform

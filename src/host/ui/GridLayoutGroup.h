#pragma once

#include "host/ui/LayoutGroup.h"

namespace brumbix::host {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, row by row (or column by column) from a corner; as many columns as fit
// the width, or a fixed number of columns or rows.
//
// Template settings: those of LayoutGroup, "cellSize" ([100, 100]), "spacing" ([0, 0]), "startCorner"
// ("upperLeft", "upperRight", "lowerLeft", "lowerRight"), "startAxis" ("horizontal" or "vertical"),
// "constraint" ("flexible", "fixedColumnCount", "fixedRowCount"), "constraintCount" (2).
class GridLayoutGroup final : public CopyableComponent<GridLayoutGroup, LayoutGroup> {
public:
    void ReadSettings(ComponentSettings& settings) override;

    Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size) { m_CellSize = size; }
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { m_Spacing = spacing; }
    GridCorner StartCorner() const { return m_Corner; }
    void SetStartCorner(GridCorner corner) { m_Corner = corner; }
    bool StartsVertically() const { return m_Vertical; }
    void SetStartsVertically(bool vertical) { m_Vertical = vertical; }
    GridConstraint Constraint() const { return m_Constraint; }
    int ConstraintCount() const { return m_Count; }
    // The count is kept at 1 or more.
    void SetConstraint(GridConstraint constraint, int count);

    Vector2 Preferred(ChildSizer& sizer, const GameObject& self, Vector2 ownSize) override;
    void Arrange(ChildSizer& sizer, const GameObject& self, const RectTransform::Rect& rect) override;

private:
    // Columns and rows for n children in a rectangle of that size.
    void Cells(int n, Vector2 size, int& columns, int& rows) const;

    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing;
    GridCorner m_Corner = GridCorner::UpperLeft;
    bool m_Vertical = false;
    GridConstraint m_Constraint = GridConstraint::Flexible;
    int m_Count = 2;
};

} // namespace brumbix::host

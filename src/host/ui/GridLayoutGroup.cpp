/*
 * Lays out children in equal cells and reports the room such a grid wants. Cells turns a child
 * count and a size into columns and rows; Preferred and Arrange both start from it, after the
 * sizer has filled m_Children. Arrange then finds the block really used, aligns it inside the
 * padding and places the children one by one.
 */
#include "host/ui/GridLayoutGroup.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/ui/UiSettings.h"

#include <algorithm>
#include <cmath>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"padding", "childAlignment", "cellSize", "spacing", "startCorner", "startAxis",
                         "constraint", "constraintCount"});
    ReadGroupSettings(settings);
    m_CellSize = settings.Vec2("cellSize", {100.0f, 100.0f});
    m_Spacing = settings.Vec2("spacing", {});
    m_Corner = ReadChoice(settings, "startCorner", GridCorner::UpperLeft,
                          {{"upperLeft", GridCorner::UpperLeft},
                           {"upperRight", GridCorner::UpperRight},
                           {"lowerLeft", GridCorner::LowerLeft},
                           {"lowerRight", GridCorner::LowerRight}});
    m_Vertical = ReadChoice(settings, "startAxis", false, {{"horizontal", false}, {"vertical", true}});
    m_Constraint = ReadChoice(settings, "constraint", GridConstraint::Flexible,
                              {{"flexible", GridConstraint::Flexible},
                               {"fixedColumnCount", GridConstraint::FixedColumnCount},
                               {"fixedRowCount", GridConstraint::FixedRowCount}});
    m_Count = settings.Int("constraintCount", 2);
    if (m_Count < 1) {
        settings.Fail("\"constraintCount\" must be at least 1");
    }
    if (m_CellSize.x < 0.0f || m_CellSize.y < 0.0f) {
        settings.Fail("\"cellSize\" must not be negative");
    }
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    m_Constraint = constraint;
    // Cells divides by this count, so zero or less is raised to 1.
    m_Count = std::max(1, count);
}

void GridLayoutGroup::Cells(int n, Vector2 size, int& columns, int& rows) const {
    const Padding& padding = GetPadding();
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;
    // A line of n cells has n - 1 gaps, so one gap is added before dividing: a space of 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing
    // a cell that fits exactly.
    auto fit = [](float space, float cell, float gap) {
        return cell + gap > 0.0f
                   ? std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))))
                   : 1;
    };
    n = std::max(n, 1);
    switch (m_Constraint) {
    case GridConstraint::FixedColumnCount:
        columns = m_Count;
        // Rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        rows = (n + columns - 1) / columns;
        break;
    case GridConstraint::FixedRowCount:
        rows = m_Count;
        columns = (n + rows - 1) / rows;
        break;
    case GridConstraint::Flexible:
        if (m_Vertical) {
            rows = fit(innerH, m_CellSize.y, m_Spacing.y);
            columns = (n + rows - 1) / rows;
        } else {
            columns = fit(innerW, m_CellSize.x, m_Spacing.x);
            rows = (n + columns - 1) / columns;
        }
        break;
    }
}

Vector2 GridLayoutGroup::Preferred(ChildSizer& sizer, const GameObject& self, Vector2 ownSize) {
    sizer.LayoutChildren(self, m_Children);
    const int n = static_cast<int>(m_Children.size());
    const Padding& padding = GetPadding();
    int columns = 0;
    int rows = 0;
    Cells(n, ownSize, columns, rows);
    // Started horizontally, 5 children ask for 3 columns (the root is about 2.24), while the rows
    // stay those found for ownSize.
    if (m_Constraint == GridConstraint::Flexible) {
        // As wide as a square arrangement would be; as tall as the present width needs.
        columns =
            m_Vertical ? columns : std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    // Cells counts at least one child, so an empty group is set back here and asks for its padding
    // alone.
    if (n == 0) {
        columns = rows = 0;
    }
    auto extent = [](int count, float cell, float gap) {
        return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap : 0.0f;
    };
    return {padding.left + padding.right + extent(columns, m_CellSize.x, m_Spacing.x),
            padding.top + padding.bottom + extent(rows, m_CellSize.y, m_Spacing.y)};
}

void GridLayoutGroup::Arrange(ChildSizer& sizer, const GameObject& self, const RectTransform::Rect& rect) {
    sizer.LayoutChildren(self, m_Children);
    const int n = static_cast<int>(m_Children.size());
    if (n == 0) {
        return;
    }
    const Padding& padding = GetPadding();
    int columns = 0;
    int rows = 0;
    Cells(n, {rect.width, rect.height}, columns, rows);
    const int perLine = m_Vertical ? rows : columns;
    // The lines really filled: 2 children in a row with room for 5 use 2 columns. Alignment and
    // mirroring work on this block, so empty cells do not shift it.
    const int usedColumns =
        m_Vertical ? std::min(columns, (n + perLine - 1) / perLine) : std::min(columns, n);
    const int usedRows = m_Vertical ? std::min(rows, n) : std::min(rows, (n + perLine - 1) / perLine);
    const float needW =
        static_cast<float>(usedColumns) * m_CellSize.x + static_cast<float>(usedColumns - 1) * m_Spacing.x;
    const float needH =
        static_cast<float>(usedRows) * m_CellSize.y + static_cast<float>(usedRows - 1) * m_Spacing.y;
    // AlignX is the share of free width put before the block: with 110 free and a share of 0.5 it
    // starts 55 in. When the cells need more than there is, the free width is negative and the
    // block can begin outside the padding.
    const float startX = padding.left + (rect.width - padding.left - padding.right - needW) * AlignX();
    const float startY = padding.top + (rect.height - padding.top - padding.bottom - needH) * AlignY();
    const bool fromRight = m_Corner == GridCorner::UpperRight || m_Corner == GridCorner::LowerRight;
    const bool fromBottom = m_Corner == GridCorner::LowerLeft || m_Corner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 per line, child 5 is at column 2, row 1 when horizontal, and at column 1, row 2
        // when vertical.
        int column = m_Vertical ? i / perLine : i % perLine;
        int row = m_Vertical ? i % perLine : i / perLine;
        // Mirrored within the used block: column 0 of 3 becomes 2.
        if (fromRight) {
            column = usedColumns - 1 - column;
        }
        if (fromBottom) {
            row = usedRows - 1 - row;
        }
        Place(*m_Children[static_cast<std::size_t>(i)],
              startX + (m_CellSize.x + m_Spacing.x) * static_cast<float>(column),
              startY + (m_CellSize.y + m_Spacing.y) * static_cast<float>(row), m_CellSize.x, m_CellSize.y);
    }
}

} // namespace brumbix::host

/*
 * Sizes and places children in a grid of equal cells. The horizontal pass reports a minimum and a
 * preferred width, the vertical pass one height, and `SetCells` then places both axes at once.
 * With the flexible constraint the height depends on how many columns fit the current width, so
 * the width has to be settled before the vertical pass.
 */
#include "engine/canvas/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

// Division rounded up: 7 children at 3 a line give (7 + 2) / 3 = 3 lines. No children give 0 lines
// if `per` is positive.
int CeilDivide(int count, int per) {
    return per > 0 ? (count + per - 1) / per : count;
}

/// How many cells of `cell` with `gap` between them fit in `room`.
int FitCount(float room, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // n cells have n - 1 gaps, so one gap is added to the room: 320 with cells of 100 and gaps of
    // 10 gives 330 / 110 = 3. The small addend keeps a rounding error from losing a cell that just
    // fits, and one cell is granted even where none fits.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001F) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count, fixed);
    } else {
        // A flexible grid prefers to be about square, so 10 children ask for ceil(3.16) = 4
        // columns, while the minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // Each column brings a gap and the last one is taken off again: 3 columns of 100 with a
    // spacing of 10 make 330 - 10 = 320, plus the padding.
    const auto width = [&](int columns) {
        return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) -
               spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDivide(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
    } else {
        // Reads the rectangle's present width, not the preferred one reported before.
        rows =
            CeilDivide(count, FitCount(RectSize().x - padding.Horizontal(), cellSize.x, spacing.x));
    }
    const float height =
        padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1, Axis::Vertical);
}

IVec2 GridLayoutGroup::CellCounts() const {
    const int count = static_cast<int>(RectChildren().size());
    const int fixed = std::max(1, constraintCount);
    IVec2 cells{1, 1};
    if (constraint == Constraint::FixedColumnCount) {
        cells.x = fixed;
        // With no more children than the fixed number, one line holds them all and the other axis
        // keeps its 1.
        if (count > fixed) cells.y = CeilDivide(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        cells.y = fixed;
        if (count > fixed) cells.x = CeilDivide(count, fixed);
    } else {
        // Each axis is fitted on its own here, so columns times rows may be more or less than the
        // number of children.
        const Vec2 size = GetNode().LocalRect().size;
        cells.x = FitCount(size.x - padding.Horizontal(), cellSize.x, spacing.x);
        cells.y = FitCount(size.y - padding.Vertical(), cellSize.y, spacing.y);
    }
    return cells;
}

void GridLayoutGroup::SetCells() {
    const std::vector<Node*>& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const IVec2 cells = CellCounts();
    // The corner's value is read as two bits: odd is right, 2 and above is lower. The order of the
    // enumerators must therefore stay as it is.
    const int corner = static_cast<int>(startCorner);
    const bool rowsFirst = startAxis == Axis::Horizontal;
    const int perLine = std::max(1, rowsFirst ? cells.x : cells.y);
    // The grid is trimmed to the lines in use, so that alignment places the filled block and not
    // the empty cells. 5 children in 4 by 3 cells, rows first, use 4 columns and ceil(5 / 4) = 2
    // rows.
    IVec2 actual;
    if (rowsFirst) {
        actual.x = std::clamp(cells.x, 1, count);
        actual.y = std::clamp(cells.y, 1, CeilDivide(count, perLine));
    } else {
        actual.y = std::clamp(cells.y, 1, count);
        actual.x = std::clamp(cells.x, 1, CeilDivide(count, perLine));
    }
    const Vec2 required{
        static_cast<float>(actual.x) * cellSize.x + static_cast<float>(actual.x - 1) * spacing.x,
        static_cast<float>(actual.y) * cellSize.y + static_cast<float>(actual.y - 1) * spacing.y};
    const Vec2 start{StartOffset(Axis::Horizontal, required.x),
                     StartOffset(Axis::Vertical, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 4 a line and rows first, child 5 gets column 1 and row 1. From the upper right
        // corner its column becomes 4 - 1 - 1 = 2.
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        if (corner % 2 == 1) column = actual.x - 1 - column;
        if (corner / 2 == 1) row = actual.y - 1 - row;
        Node& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, Axis::Horizontal,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(column),
                          cellSize.x);
        SetChildAlongAxis(child, Axis::Vertical,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("cellSize", cellSize);
    fields.Add("spacing", spacing);
    fields.AddEnum("startCorner", startCorner,
                   {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    fields.AddEnum("startAxis", startAxis, {"Horizontal", "Vertical"});
    fields.AddEnum("constraint", constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    fields.Add("constraintCount", constraintCount);
}

}  // namespace plume

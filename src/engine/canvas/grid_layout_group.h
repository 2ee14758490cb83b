#pragma once

#include "engine/canvas/layout_group.h"

namespace plume {

/// Places the children in a grid of equal cells, filling along `startAxis` from `startCorner`.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint {
        /// As many columns as fit the width.
        Flexible,
        FixedColumnCount,
        FixedRowCount,
    };

    /// Canvas units.
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    /// Which way the cells fill first: along a row, or down a column.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    /// Columns or rows, with a fixed constraint; at least 1.
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    /// Cells are placed whole in the vertical pass, so that a grid at rest moves nothing twice.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override { SetCells(); }

    /// Columns and rows for the current children and rectangle.
    IVec2 CellCounts() const;

    void Describe(Fields& fields) override;

private:
    void SetCells();
};

}  // namespace plume

#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "ui/lists/layout_group.h"

namespace plume {

class ScrollRect;

/// One cell object of a `CUITableView`: the index it shows and its rectangle.
struct CTableCell {
    int index = 0;
    Ref<Node> trans;

    /// Parks the cell far outside the view; the node stays active.
    void Deactive();
    void Active() {}
};

/// A recycling table of equal cells on the content of a scroll view. It sizes the content for
/// `itemCount` cells and keeps cells only for those in the view and `m_CachaeSize` units
/// beyond it: cells that leave are parked far away and reused first, and `onInitItem` binds a
/// cell to its index (and makes one when none is parked). Scrolling, a new count or a changed
/// setting recompute the sizes at once; the cells are placed in the next frame.
class CUITableView : public CLayoutGroup {
public:
    static constexpr std::string_view kTypeName = "CUITableView";

    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    /// Binds `cell` to `index`, or stores a new cell into it when it is empty; `cellNum` is the
    /// number of cells a line.
    using OnInitItem = Delegate<void(std::optional<CTableCell>& cell, int index, int cellNum)>;

    OnInitItem onInitItem;

    Ref<ScrollRect> ScrollView() const { return m_ScrollView; }
    Corner startCorner() const { return m_StartCorner; }
    void startCorner(Corner value) { SetProperty(m_StartCorner, value); }
    Axis startAxis() const { return m_StartAxis; }
    void startAxis(Axis value) { SetProperty(m_StartAxis, value); }
    /// Canvas units; 0 or less takes the view's size on that axis.
    Vec2 cellSize() const { return m_CellSize; }
    void cellSize(Vec2 value) { SetProperty(m_CellSize, value); }
    Vec2 spacing() const { return m_Spacing; }
    void spacing(Vec2 value) { SetProperty(m_Spacing, value); }
    Constraint constraint() const { return m_Constraint; }
    void constraint(Constraint value) { SetProperty(m_Constraint, value); }
    int constraintCount() const { return m_ConstraintCount; }
    /// At least 1.
    void constraintCount(int value) { SetProperty(m_ConstraintCount, std::max(1, value)); }
    int CachaeSize() const { return m_CachaeSize; }
    /// Canvas units, at least 0.
    void CachaeSize(int value) { SetProperty(m_CachaeSize, std::max(0, value)); }

    int itemCount() const { return m_itemCount; }
    const std::vector<CTableCell>& GetItems() const { return m_useItemTrans; }
    /// Columns and rows in use, as of the last size calculation.
    IVec2 CellCounts() const { return {m_numOfX, m_numOfY}; }
    int CellsPerMainAxis() const { return cellsPerMainAxis; }

    void SetItemCount(int count);
    /// Binds every kept cell again at the next layout.
    void UpdateItems();
    void UpdateLayout();
    void TriggerComplete(const Action& /*callback*/) {}
    /// A parked cell, or none.
    std::optional<CTableCell> GetCellItem(int idx, int cellNum);
    void OnScrollChanged(Vec2 normalizedPosition);

    /// The engine's layout passes leave the cells alone.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Tick() override;
    void Destroyed() override;
    /// Every setting recomputes the sizes, changed or not.
    void OnPropertySet() override { UpdateLayout(); }

private:
    void CalculateSize();
    void DoReLayout();
    Vec2 ViewSize() const;
    void Place(CTableCell& cell, int index) const;

    Ref<ScrollRect> m_ScrollView;
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vec2 m_CellSize{100, 100};
    Vec2 m_Spacing{0, 0};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
    int m_CachaeSize = 100;

    int m_lastMinIndex = 0;
    int m_lastMaxIndex = 0;
    std::vector<CTableCell> m_useItemTrans;
    /// A stack: the cell parked last is reused first.
    std::vector<CTableCell> m_unUseItemTrans;
    bool m_needUpdateItem = true;
    int m_itemCount = 0;
    Vec2 m_contentSize{0};
    Vec2 m_cellStartOffset{0};
    int m_numOfX = 0;
    int m_numOfY = 0;
    int cellsPerMainAxis = 0;
    bool m_isDirty = false;
    bool m_isDoLayouting = false;
};

}  // namespace plume

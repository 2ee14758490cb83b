/*
 * Keeps cell objects only for the index range near the view and moves them as that range shifts. A
 * new count, a setting or a scroll recomputes the sizes at once and marks the table dirty; `Tick`
 * then runs one `DoReLayout`, however many changes came before it. That pass turns the scroll
 * position into a range of lines and then of indices, parks the cells outside it, and binds and
 * places cells for the indices that have entered. The range of the last pass is remembered,
 * because an index inside it is taken to have its cell already.
 */
#include "ui/lists/table_view.h"

#include <cmath>

#include "engine/canvas/scroll_rect.h"
#include "engine/scene/fields.h"
#include "framework/core/framework_log.h"
#include "framework/settings/quality_settings.h"

namespace plume {

namespace {

/// Where a parked cell waits, in canvas units from its anchors.
constexpr Vec2 kParkedPosition{10000, 10000};

int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// Rounds halves to the even integer.
int RoundToInt(float value) {
    // Follows the current floating-point rounding mode; under the default one 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void CTableCell::Deactive() {
    if (Node* node = trans.Get()) node->SetAnchoredPosition(kParkedPosition);
}

void CUITableView::Describe(Fields& fields) {
    CLayoutGroup::Describe(fields);
    fields.Add("m_ScrollView", m_ScrollView);
    fields.AddEnum("m_StartCorner", m_StartCorner,
                   {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    fields.AddEnum("m_StartAxis", m_StartAxis, {"Horizontal", "Vertical"});
    fields.Add("m_CellSize", m_CellSize);
    fields.Add("m_Spacing", m_Spacing);
    fields.AddEnum("m_Constraint", m_Constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    fields.Add("m_ConstraintCount", m_ConstraintCount);
    fields.Add("m_CachaeSize", m_CachaeSize);
}

void CUITableView::Created() {
    // Values that arrive through the described fields bypass the clamping setters, and
    // `CalculateSize` divides by the constraint count.
    m_ConstraintCount = std::max(1, m_ConstraintCount);
    m_CachaeSize = std::max(0, m_CachaeSize);
    if (!m_ScrollView) m_ScrollView = GetNode().GetComponentInParents<ScrollRect>();
    if (ScrollRect* scroll = m_ScrollView.Get()) {
        scroll->onValueChanged.Add({this, &CUITableView::OnScrollChanged});
    }
}

void CUITableView::Destroyed() {
    // The scroll view can outlive the table, so the handler added in `Created` is taken off again.
    if (ScrollRect* scroll = m_ScrollView.Get()) {
        scroll->onValueChanged.Remove({this, &CUITableView::OnScrollChanged});
    }
}

void CUITableView::SetItemCount(int count) {
    m_itemCount = std::max(0, count);
    // Cells that stay in range are bound again too, since their index may now stand for other
    // data.
    m_needUpdateItem = true;
    m_isDirty = true;
    CalculateSize();
}

void CUITableView::UpdateItems() {
    m_needUpdateItem = true;
    m_isDirty = true;
    CalculateSize();
}

void CUITableView::UpdateLayout() {
    m_isDirty = true;
    CalculateSize();
}

// The argument is not needed: `DoReLayout` reads the position from the scroll view itself.
void CUITableView::OnScrollChanged(Vec2 /*normalizedPosition*/) {
    m_isDirty = true;
    CalculateSize();
}

std::optional<CTableCell> CUITableView::GetCellItem(int /*idx*/, int /*cellNum*/) {
    if (m_unUseItemTrans.empty()) return std::nullopt;
    // The cell still carries the index it had when parked; `DoReLayout` sets the new one after
    // `onInitItem` has run.
    CTableCell cell = m_unUseItemTrans.back();
    m_unUseItemTrans.pop_back();
    return cell;
}

Vec2 CUITableView::ViewSize() const {
    const ScrollRect* scroll = m_ScrollView.Get();
    return scroll ? scroll->GetNode().LocalRect().size : Vec2(0);
}

void CUITableView::Tick() {
    // The second flag stops a `Tick` reached from inside `onInitItem` from starting a nested
    // layout.
    if (!m_isDirty || m_isDoLayouting) return;
    m_isDoLayouting = true;
    DoReLayout();
    m_isDoLayouting = false;
}

// The constraint first proposes columns and rows. The start axis then keeps one of them as the
// length of a line and derives the number of lines from the item count. With 10 items, 4 fixed
// columns and a horizontal start, a line holds 4 cells and ceil(10 / 4) = 3 rows result.
void CUITableView::CalculateSize() {
    const Vec2 view = ViewSize();
    m_contentSize = view;
    if (m_CellSize.x <= 0) m_CellSize.x = view.x;
    if (m_CellSize.y <= 0) m_CellSize.y = view.y;
    const auto count = static_cast<float>(m_itemCount);
    int columns = 1;
    int rows = 1;
    switch (m_Constraint) {
        case Constraint::FixedColumnCount:
            columns = m_ConstraintCount;
            // The small subtraction keeps a quotient that lands just above a whole number from
            // adding a line: 12 / 4 becomes 2.999 and still gives 3.
            rows = CeilToInt(count / static_cast<float>(columns) - 0.001F);
            break;
        case Constraint::FixedRowCount:
            rows = m_ConstraintCount;
            columns = CeilToInt(count / static_cast<float>(rows) - 0.001F);
            break;
        case Constraint::Flexible:
            // n cells need only n - 1 gaps, so one spacing is added to the free width before
            // dividing: 320 units with cells of 100 and gaps of 10 give 330 / 110 = 3 columns.
            columns = std::max(
                1,
                static_cast<int>(std::floor((view.x - padding.Horizontal() + m_Spacing.x + 0.001F) /
                                            (m_CellSize.x + m_Spacing.x))));
            rows = std::max(1, static_cast<int>(
                                   std::floor((view.y - padding.Vertical() + m_Spacing.y + 0.001F) /
                                              (m_CellSize.y + m_Spacing.y))));
            break;
    }
    // No cells make an empty table; a line count of 0 must not divide below.
    const auto clampToCount = [this](int lines) {
        return lines < 1 ? 1 : std::min(lines, m_itemCount);
    };
    if (m_StartAxis == Axis::Vertical) {
        // The line length is kept before clamping, because `Place` divides by it. Two items in
        // lines of 4 use 2 places, but the length stays 4.
        cellsPerMainAxis = rows;
        rows = clampToCount(rows);
        columns = m_itemCount == 0 || cellsPerMainAxis <= 0
                      ? 0
                      : CeilToInt(count / static_cast<float>(cellsPerMainAxis));
    } else {
        cellsPerMainAxis = columns;
        columns = clampToCount(columns);
        rows = m_itemCount == 0 || cellsPerMainAxis <= 0
                   ? 0
                   : CeilToInt(count / static_cast<float>(cellsPerMainAxis));
    }
    if (m_itemCount == 0) {
        columns = 0;
        rows = 0;
    }
    const Vec2 required{
        m_CellSize.x * static_cast<float>(columns) + m_Spacing.x * static_cast<float>(columns - 1),
        m_CellSize.y * static_cast<float>(rows) + m_Spacing.y * static_cast<float>(rows - 1)};
    m_numOfX = columns;
    m_numOfY = rows;
    // Only the axis on which lines are added can outgrow the view; the other keeps the view's
    // size.
    if (m_StartAxis == Axis::Vertical) {
        m_contentSize.x = std::max(view.x, required.x + padding.Horizontal());
    } else {
        m_contentSize.y = std::max(view.y, required.y + padding.Vertical());
    }
    Node& content = GetNode();
    content.SetRectSize(m_contentSize);
    SetLayoutInputForAxis(m_contentSize.x, m_contentSize.x, 1, Axis::Horizontal);
    SetLayoutInputForAxis(m_contentSize.y, m_contentSize.y, 1, Axis::Vertical);
    m_cellStartOffset = {GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    m_isDirty = true;
}

// Needs a size calculation with at least one item, as it divides by the line length. Index 5 in
// lines of 4 with a horizontal start is column 1, row 1; from a right corner with 4 columns in use
// it becomes column 4 - 1 - 1 = 2.
void CUITableView::Place(CTableCell& cell, int index) const {
    const int line = index / cellsPerMainAxis;
    const int place = index % cellsPerMainAxis;
    int column = m_StartAxis == Axis::Horizontal ? place : line;
    int row = m_StartAxis == Axis::Horizontal ? line : place;
    if (m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight) {
        column = m_numOfX - 1 - column;
    }
    if (m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight) {
        row = m_numOfY - 1 - row;
    }
    Node* node = cell.trans.Get();
    if (!node) return;
    const Vec2 step = m_CellSize + m_Spacing;
    SetChildAlongAxis(*node, Axis::Horizontal,
                      m_cellStartOffset.x + step.x * static_cast<float>(column), m_CellSize.x);
    SetChildAlongAxis(*node, Axis::Vertical, m_cellStartOffset.y + step.y * static_cast<float>(row),
                      m_CellSize.y);
}

void CUITableView::DoReLayout() {
    const ProfilerSample sample("DoReLayout()");
    CalculateSize();
    const Vec2 contentSize = GetNode().LocalRect().size;
    // The dirty flag stays set on this return, so the next `Tick` tries again.
    if ((m_StartAxis == Axis::Horizontal ? contentSize.x : contentSize.y) == 0) return;

    int first = 0;
    int end = 0;
    if (m_itemCount > 0) {
        const Vec2 view = ViewSize();
        const Vec2 step = m_CellSize + m_Spacing;
        const auto margin = static_cast<float>(m_CachaeSize);
        const Vec2 offset = m_cellStartOffset;
        int firstLine = 0;
        int endLine = 0;
        int perLine = 0;
        ScrollRect* scroll = m_ScrollView.Get();
        if (m_StartAxis == Axis::Vertical) {
            // The normalised position scales the part of the content that does not fit: content of
            // 1000 in a view of 400 at 0.5 is scrolled by 300.
            const float hidden = contentSize.x - view.x;
            const float scrolled =
                hidden > 0 && scroll ? hidden * scroll->HorizontalNormalizedPosition() : 0;
            firstLine =
                std::max(0, static_cast<int>(std::floor((scrolled - margin - offset.x) / step.x)));
            endLine =
                std::min(m_numOfX, CeilToInt((offset.x + view.x + scrolled + margin) / step.x));
            perLine = m_numOfY;
        } else {
            const float hidden = contentSize.y - view.y;
            // The vertical position is 1 at the top, so it is inverted to get the distance from
            // the top.
            const float scrolled =
                hidden > 0 && scroll ? hidden * (1 - scroll->VerticalNormalizedPosition()) : 0;
            // With steps of 100, no offset, a view of 400, a margin of 100 and 320 scrolled, the
            // lines run from 2 up to but not including 8.
            firstLine = std::max(0, RoundToInt((scrolled - margin - offset.y) / step.y));
            endLine =
                std::min(m_numOfY, RoundToInt((view.y + scrolled + margin - offset.y) / step.y));
            perLine = m_numOfX;
        }
        first = std::clamp(perLine * firstLine, 0, m_itemCount - 1);
        end = std::clamp(perLine * endLine, first + 1, m_itemCount);
    }

    // Runs backwards because erasing shifts the later entries. Parking comes before the loop below
    // so that cells leaving on one side can be reused on the other in the same pass.
    for (std::size_t i = m_useItemTrans.size(); i-- > 0;) {
        CTableCell& cell = m_useItemTrans[i];
        if (cell.index < first || cell.index >= end) {
            cell.Deactive();
            m_unUseItemTrans.push_back(cell);
            m_useItemTrans.erase(m_useItemTrans.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (m_needUpdateItem && onInitItem) {
            // A replacement that the handler stores is not taken: the cell stays.
            std::optional<CTableCell> bound = cell;
            onInitItem(bound, cell.index, cellsPerMainAxis);
        }
    }
    for (int index = first; index < end; ++index) {
        // If the last range was [8, 30) and the new one is [12, 34), only 30 to 33 need a cell.
        if (index >= m_lastMinIndex && index < m_lastMaxIndex) continue;
        std::optional<CTableCell> cell = GetCellItem(index, cellsPerMainAxis);
        if (onInitItem) onInitItem(cell, index, cellsPerMainAxis);
        if (!cell) {
            LOG::Error("没有创建item接口");
            continue;
        }
        cell->index = index;
        Place(*cell, index);
        m_useItemTrans.push_back(*cell);
    }
    m_lastMinIndex = first;
    m_lastMaxIndex = end;
    m_needUpdateItem = false;
    m_isDirty = false;
}

}  // namespace plume

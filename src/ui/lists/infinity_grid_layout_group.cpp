/*
 * Shows a long list of data through a small set of child nodes. SetAmount starts a routine that
 * runs SetUp, which binds the children from index 0 and records their layout or restores it. After
 * that, scroll events pass through ScrollCallback to UpdateChildren, which may move a row to the
 * other end, bind it and resize the content. These steps share m_realIndex: the children stand for
 * the indices from m_realIndex - count + 1 to m_realIndex.
 */
#include "ui/lists/infinity_grid_layout_group.h"

#include <algorithm>

#include "engine/canvas/grid_layout_group.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void InfinityGridLayoutGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("minAmount", minAmount);
    fields.Add("scrollRect", scrollRect);
}

void InfinityGridLayoutGroup::Destroyed() {
    if (m_subscribed && scrollRect) {
        // Removal works by equality, so this delegate must name the same object and method as the
        // one added in SetUp.
        scrollRect->onValueChanged.Remove({this, &InfinityGridLayoutGroup::ScrollCallback});
    }
}

void InfinityGridLayoutGroup::SetAmount(int count) {
    m_stop = false;
    m_amount = count;
    // Without a scroll view only the count is stored, and no set-up runs.
    if (!scrollRect) return;
    StartRoutine(InitChildren());
}

void InfinityGridLayoutGroup::Onclose() {
    // The scroll subscription outlives this call, so m_stop keeps its events out until the next
    // SetAmount. m_subscribed stays set, which keeps SetUp from adding a second handler.
    m_stop = true;
    m_hasInit = false;
    m_childsSiblingIndex.clear();
    m_childsAnchoredPosition.clear();
    m_children.clear();
    updateChildrenCallback = nullptr;
}

void InfinityGridLayoutGroup::ScrollCallback(Vec2 /*value*/) {
    if (!m_stop) UpdateChildren();
}

void InfinityGridLayoutGroup::UpdateChildrenCallback(int index, Ref<Node> trans) {
    if (updateChildrenCallback) updateChildrenCallback(index, trans);
}

Routine InfinityGridLayoutGroup::InitChildren() {
    // Children made or destroyed in the calling frame are settled by then.
    co_await Wait::NextFrame();
    SetUp();
}

void InfinityGridLayoutGroup::SetUp() {
    Node& content = GetNode();
    // On a repeated SetAmount, recycling may have moved the children and resized the content, so
    // the recorded layout is put back before binding starts again at index 0.
    if (m_hasInit) {
        content.SetAnchoredPosition(m_gridLayoutPos);
        content.SetSizeDelta(m_gridLayoutSize);
        m_children.clear();
        m_realIndex = -1;
        // The entries were recorded in sibling order, so each child lands in its final place and
        // later ones do not shift it.
        for (const auto& [child, index] : m_childsSiblingIndex) {
            if (child) child->SetSiblingIndex(index);
        }
        for (const Ref<Node>& child : content.Children()) {
            const auto recorded =
                std::find_if(m_childsAnchoredPosition.begin(), m_childsAnchoredPosition.end(),
                             [&](const auto& entry) { return entry.first == child; });
            if (recorded != m_childsAnchoredPosition.end()) {
                child->SetAnchoredPosition(recorded->second);
            } else {
                LogError("childsAnchoredPosition no contain {}", child->Name());
            }
        }
    } else {
        m_rectTransform = content;
        m_gridLayoutGroup = content.GetComponent<GridLayoutGroup>();
        m_gridLayoutPos = content.AnchoredPosition();
        m_gridLayoutSize = content.SizeDelta();
        if (!m_subscribed && scrollRect) {
            scrollRect->onValueChanged.Add({this, &InfinityGridLayoutGroup::ScrollCallback});
            m_subscribed = true;
        }
        for (const Ref<Node>& child : content.Children()) {
            m_childsAnchoredPosition.emplace_back(child, child->AnchoredPosition());
            m_childsSiblingIndex.emplace_back(child, child->SiblingIndex());
        }
    }

    int index = 0;
    for (const Ref<Node>& child : content.Children()) {
        child->SetActive(true);
        m_children.push_back(child);
        // These calls run before m_realIndex is set below, so a handler cannot rely on realIndex()
        // during set-up.
        UpdateChildrenCallback(index++, child);
    }
    m_startPosition = content.AnchoredPosition();
    m_hasInit = true;
    // Counts children, not data. With 12 children and 5 items it is 11, so UpdateChildren finds no
    // row before or after and moves nothing.
    m_realIndex = static_cast<int>(m_children.size()) - 1;

    for (int j = 0; j < minAmount && j < content.ChildCount(); ++j) {
        content.Child(j).SetActive(j < m_amount);
    }
    if (!m_gridLayoutGroup) return;
    // At least 1, so that the division is valid. With minAmount 12, 5 items and 2 per row, (12 -
    // 5) / 2 gives 3 empty rows, and the content shrinks by three steps. With more items than
    // minAmount the result is not positive and the size stays.
    const int perRow = std::max(m_gridLayoutGroup->constraintCount, 1);
    const int missingRows = (minAmount - m_amount) / perRow;
    if (missingRows >= 1) {
        content.SetSizeDelta(content.SizeDelta() - RowStep() * static_cast<float>(missingRows));
    }
}

// Needs m_gridLayoutGroup, as RowStep does; SetUp and UpdateChildren return early when there is
// none.
bool InfinityGridLayoutGroup::IsVertical() const {
    return m_gridLayoutGroup->constraint == GridLayoutGroup::Constraint::FixedColumnCount;
}

Vec2 InfinityGridLayoutGroup::RowStep() const {
    const GridLayoutGroup& grid = *m_gridLayoutGroup;
    if (IsVertical()) return {0, grid.cellSize.y + grid.spacing.y};
    return {grid.cellSize.x + grid.spacing.x, 0};
}

void InfinityGridLayoutGroup::UpdateChildren() {
    if (!m_gridLayoutGroup || !scrollRect) return;
    Node& content = GetNode();
    if (content.ChildCount() < minAmount || m_children.empty()) return;
    // Children destroyed behind the grid's back are outside its contract: it stands still.
    if (std::any_of(m_children.begin(), m_children.end(), [](const Ref<Node>& c) { return !c; })) {
        return;
    }
    const GridLayoutGroup& grid = *m_gridLayoutGroup;
    const Node& view = scrollRect->GetNode();
    const Vec2 position = content.AnchoredPosition();
    const int count = static_cast<int>(m_children.size());
    const Vec2 first = m_children.front()->AnchoredPosition();
    const Vec2 last = m_children.back()->AnchoredPosition();
    // The tests below take the view's local origin as its top left corner, with the view reaching
    // down and to the right from it.
    const Vec3 viewOrigin = view.LocalToWorld(Vec3(0));
    // With 8 children, m_realIndex 7 means they start at index 0 and nothing comes before them; at
    // 9 they stand for 2 to 9, and a row can move back.
    const bool noRowBefore = m_realIndex + 1 <= count;
    const bool noRowAfter = m_realIndex >= m_amount - 1;

    if (IsVertical()) {
        // The movement since the last completed call picks the end to test, and standing still
        // counts as moving back. A call moves at most one row.
        if (position.y - m_startPosition.y > 0) {
            const Vec3 firstBottom = content.LocalToWorld({first.x, first.y - grid.cellSize.y, 0});
            if (!noRowAfter && firstBottom.y >= viewOrigin.y) MoveFirstRowForward(last);
        } else if (!noRowBefore) {
            const float viewHeight = view.LocalRect().size.y;
            const Vec3 below = view.LocalToWorld({0, -viewHeight - grid.spacing.y, 0});
            const Vec3 lastTop = content.LocalToWorld({last.x, last.y, 0});
            if (lastTop.y < below.y) MoveLastRowBack(first);
        }
    } else {
        if (position.x - m_startPosition.x < 0) {
            const Vec3 firstRight = content.LocalToWorld({first.x + grid.cellSize.x, first.y, 0});
            if (!noRowAfter && firstRight.x <= viewOrigin.x) MoveFirstRowForward(last);
        } else if (!noRowBefore) {
            const float viewWidth = view.LocalRect().size.x;
            const Vec3 beyond = view.LocalToWorld({viewWidth + grid.spacing.x, 0, 0});
            const Vec3 lastLeft = content.LocalToWorld({last.x, last.y, 0});
            if (lastLeft.x >= beyond.x) MoveLastRowBack(first);
        }
    }
    m_startPosition = position;
}

// The parameter is the last child's position from before the move, so the whole row lines up one
// step past it. m_children keeps its old order until RebuildChildren, so its first entries still
// name the row being moved.
void InfinityGridLayoutGroup::MoveFirstRowForward(Vec2 last) {
    const GridLayoutGroup& grid = *m_gridLayoutGroup;
    Node& content = GetNode();
    const int perRow = std::max(grid.constraintCount, 1);
    for (int i = 0; i < perRow && i < static_cast<int>(m_children.size()); ++i) {
        Node& child = *m_children[static_cast<std::size_t>(i)];
        child.SetSiblingIndex(content.ChildCount() - 1);
        const Vec2 own = child.AnchoredPosition();
        if (IsVertical()) {
            child.SetAnchoredPosition({own.x, last.y - grid.cellSize.y - grid.spacing.y});
        } else {
            child.SetAnchoredPosition({last.x + grid.cellSize.x + grid.spacing.x, own.y});
        }
        // Counts on past the data: with 11 items and m_realIndex 9, a row of two binds index 10
        // and hides the child for 11. MoveLastRowBack can then subtract a full row.
        ++m_realIndex;
        if (m_realIndex > m_amount - 1) {
            child.SetActive(false);
        } else {
            UpdateChildrenCallback(m_realIndex, child);
        }
    }
    content.SetSizeDelta(content.SizeDelta() + RowStep());
    RebuildChildren();
}

void InfinityGridLayoutGroup::MoveLastRowBack(Vec2 first) {
    const GridLayoutGroup& grid = *m_gridLayoutGroup;
    Node& content = GetNode();
    const int count = static_cast<int>(m_children.size());
    const int perRow = std::max(grid.constraintCount, 1);
    for (int i = 0; i < perRow && i < count; ++i) {
        Node& child = *m_children[static_cast<std::size_t>(count - 1 - i)];
        // Going from the last child backwards and putting each one in front keeps the order within
        // the row.
        child.SetSiblingIndex(0);
        const Vec2 own = child.AnchoredPosition();
        if (IsVertical()) {
            child.SetAnchoredPosition({own.x, first.y + grid.cellSize.y + grid.spacing.y});
        } else {
            child.SetAnchoredPosition({first.x - grid.cellSize.x - grid.spacing.x, own.y});
        }
        // The child may have been hidden as one past the end of the data.
        child.SetActive(true);
        // With m_realIndex 11 and 8 children the first child stands for 4, so a row of two gets 3,
        // then 2. The formula needs the old m_realIndex, which is why it drops only after the
        // loop.
        UpdateChildrenCallback(m_realIndex - count - i, child);
    }
    m_realIndex -= perRow;
    content.SetSizeDelta(content.SizeDelta() - RowStep());
    RebuildChildren();
}

// Reads the children again in sibling order, so that front and back are once more the two ends
// that UpdateChildren tests.
void InfinityGridLayoutGroup::RebuildChildren() {
    Node& content = GetNode();
    const std::size_t count = m_children.size();
    m_children.clear();
    for (int k = 0; k < static_cast<int>(count) && k < content.ChildCount(); ++k) {
        m_children.emplace_back(content.Child(k));
    }
}

}  // namespace plume

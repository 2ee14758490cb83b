/*
 * Feeds the shared recycling layout with this list's own settings, cell sizes and parked cells.
 * `Initialize` prepares scrolling and the template and ends in `SetCount`, which parks the cells
 * in use and lays the list out again through `ProcessElements`. From there the base calls back for
 * sizes, parked cells, enabling and the content's size. With `m_useOptimized`, `CustomUpdate` then
 * swaps cells as the scroll position changes.
 */
#include "ui/lists/list_view.h"

#include "engine/scene/fields.h"

namespace plume {

void CUIListView::Describe(Fields& fields) {
    CUIComponent::Describe(fields);
    fields.Add("m_scrollRect", m_scrollRect);
    fields.Add("m_scrollBar", m_scrollBar);
    fields.Add("m_viewMask", m_viewMask);
    fields.Add("m_content", m_content);
    fields.Add("m_cellTemplate", m_cellTemplate);
    fields.Add("m_pivot", m_pivot);
    fields.AddEnum("m_listType", m_listType, {"Vertical", "Horizontal"});
    fields.Add("m_count", m_count);
    fields.Add("m_spacing", m_spacing);
    fields.Add("m_layoutOffset", m_layoutOffset);
    fields.Add("m_useOptimized", m_useOptimized);
    fields.Add("m_autoCenteredElements", m_autoCenteredElements);
    fields.Add("m_autoCenteredBothSides", m_autoCenteredBothSides);
    fields.Add("m_fSpeed", m_fSpeed);
}

void CUIListView::Initialize(CUIForm* formScript) {
    if (IsInitialized()) return;
    m_customUpdateFlags |= eUpdate;
    SetUpSelection();
    // The class's own `enUIListType` hides the namespace's, hence the qualified names.
    m_layout = m_listType == enUIListType::Horizontal ? plume::enUIListType::Horizontal
                                                      : plume::enUIListType::Vertical;
    SetUpScrolling(m_listType == enUIListType::Horizontal);
    if (Node* mask = m_viewMask.Get()) m_scrollAreaSize = mask->LocalRect().size;
    m_used.clear();
    m_parked.clear();
    if (Node* content = m_content.Get()) {
        // Pins the content by its top left corner, the origin that places are measured from.
        content->SetPivot({0, 1});
        content->SetAnchors({0, 1}, {0, 1});
    }
    if (Node* pivot = m_pivot.Get()) m_lastContentPosition = pivot->AnchoredPosition();
    CUIComponent::Initialize(formScript);
    // The template comes before the count, because the layout needs its default size and clones it
    // for new cells.
    SetPrefab(m_cellTemplate);
    SetCount(m_count, m_cellSizeList);
}

// A node without a cell component changes nothing. Cells made from an earlier template stay in use
// or parked.
void CUIListView::SetPrefab(const Ref<Node>& cellTemplate) {
    if (AdoptTemplate(cellTemplate)) m_cellTemplate = cellTemplate;
}

void CUIListView::SetCount(int amount, std::optional<std::vector<Vec2>> cellSizeList) {
    int count = std::max(amount, 0);
    if (cellSizeList && cellSizeList->size() != static_cast<std::size_t>(count)) {
        LOG::Error("count不一致");
        count = static_cast<int>(cellSizeList->size());
    }
    m_count = count;
    m_amount = count;
    // Kept beside the working copy in `m_sizes`, so that a count and sizes given before set-up are
    // still there when `Initialize` passes them in again.
    m_cellSizeList = cellSizeList;
    m_sizes = std::move(cellSizeList);
    if (!IsInitialized()) return;
    // The layout makes a cell for each place it shows without looking for one already there, so
    // the used cells must be parked first. If 0, 1 and 2 are parked in that order, cell 2 is taken
    // first and shows index 0.
    while (!m_used.empty()) {
        const Ref<CUIListCell> cell = m_used.front();
        m_used.pop_front();
        if (!cell) continue;
        cell->Disable();
        m_parked.push_back(cell);
    }
    ProcessElements();
}

// Copies the public settings into the base's fields, so a change to `m_spacing` or
// `m_layoutOffset` has no effect until this runs.
void CUIListView::ProcessElements() {
    m_layout = m_listType == enUIListType::Horizontal ? plume::enUIListType::Horizontal
                                                      : plume::enUIListType::Vertical;
    m_gap = m_spacing;
    m_startOffset = m_layoutOffset;
    LayOutElements();
}

Vec2 CUIListView::ElementSize(int index) const {
    if (m_sizes && static_cast<std::size_t>(index) < m_sizes->size()) return (*m_sizes)[index];
    return m_defaultSize;
}

Ref<CUIListCell> CUIListView::TakeParked() {
    // Empty references are dropped on the way; when none is left, `CreateElement` clones the
    // template.
    while (!m_parked.empty()) {
        const Ref<CUIListCell> cell = m_parked.back();
        m_parked.pop_back();
        if (cell) return cell;
    }
    return {};
}

void CUIListView::EnableElement(CUIListCell& cell, int index, const stRect& place) {
    cell.Enable(*this, index, "cell", place, IsSelectedIndex(index));
}

void CUIListView::ResizeContent(Vec2& size, bool resetPosition) {
    const Vec2 offset =
        m_autoCenteredElements
            ? ListPlaces::CentringOffset(m_layout, m_autoCenteredBothSides, size, m_scrollAreaSize)
            : Vec2(0);
    if (Node* content = m_content.Get()) content->SetSizeDelta(size);
    if (Node* pivot = m_pivot.Get()) {
        Vec2 position = pivot->AnchoredPosition();
        if (resetPosition) position = Vec2(0);
        // A centring offset replaces the scroll position on its axis; an offset of 0 leaves that
        // axis where it was scrolled to.
        if (offset.x != 0) position.x = offset.x;
        if (offset.y != 0) position.y = offset.y;
        pivot->SetAnchoredPosition(position);
    }
    onResizeContent(size);
}

void CUIListView::CustomUpdate() {
    const CUIForm* form = Form();
    // Without `m_useOptimized` the layout records no places, so a scroll pass could park cells but
    // not bring them back.
    if (!m_useOptimized || (form && form->IsClosed())) return;
    UpdateElementsScroll();
}

void CUIListView::UnInitialize() {
    if (!IsInitialized()) return;
    // The template and, through `DropLists`, the content are released, so both must be assigned
    // again before a new `Initialize` can make cells.
    m_cellTemplate = nullptr;
    if (m_cellSizeList) m_cellSizeList->clear();
    m_cellSizeList.reset();
    m_viewMask = nullptr;
    DropLists();
    CUIComponent::UnInitialize();
}

}  // namespace plume

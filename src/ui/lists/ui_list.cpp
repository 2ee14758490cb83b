/*
 * Sets up a list widget, feeds its public settings to the layout of its base class and sizes the
 * scrolled content. `Initialize` prepares the content node and ends in `SetPrefab` and `SetCount`.
 * `SetCount` parks the elements in use, lays out anew and disables those still parked afterwards.
 * During a layout the base class works through the overrides here, which give an element's size, a
 * parked element to reuse and the content's final size and position.
 */
#include "ui/lists/ui_list.h"

#include "engine/scene/fields.h"
#include "framework/utilities/scene_utility.h"

namespace plume {

void CUIList::Describe(Fields& fields) {
    CUIComponent::Describe(fields);
    fields.Add("m_scrollRect", m_scrollRect);
    fields.Add("m_scrollBar", m_scrollBar);
    fields.Add("m_content", m_content);
    fields.Add("m_ZeroTipsObj", m_ZeroTipsObj);
    fields.Add("m_elementTemplate", m_elementTemplate);
    fields.AddEnum("m_listType", m_listType,
                   {"Vertical", "Horizontal", "VerticalGrid", "HorizontalGrid"});
    fields.Add("m_elementAmount", m_elementAmount);
    fields.Add("m_elementSpacing", m_elementSpacing);
    fields.Add("m_elementLayoutOffset", m_elementLayoutOffset);
    fields.Add("m_useOptimized", m_useOptimized);
    fields.Add("m_scrollDispathEvent", m_scrollDispathEvent);
    fields.Add("m_isDisableScrollRect", m_isDisableScrollRect);
    fields.Add("m_autoCenteredElements", m_autoCenteredElements);
    fields.Add("m_autoCenteredBothSides", m_autoCenteredBothSides);
    fields.Add("m_fSpeed", m_fSpeed);
}

void CUIList::Initialize(CUIForm* formScript) {
    if (IsInitialized()) return;
    m_customUpdateFlags |= eUpdate;
    SetUpSelection();
    SetUpScrolling(m_listType == enUIListType::Horizontal ||
                   m_listType == enUIListType::HorizontalGrid);
    if (ScrollRect* scroll = m_scrollRect.Get()) {
        // Read before `SetCount` below, since `ResizeContent` compares the content with this area.
        m_scrollAreaSize = scroll->GetNode().LocalRect().size;
        m_content = scroll->content;
    }
    m_used.clear();
    m_parked.clear();
    if (Node* content = m_content.Get()) {
        // Pivot and anchors at the top left make an anchored position of 0 put the content's top
        // left corner on the view's.
        content->SetPivot({0, 1});
        content->SetAnchors({0, 1}, {0, 1});
        content->SetAnchoredPosition(Vec2(0));
        content->SetLocalRotation(kNoRotation);
        content->SetLocalScale(Vec3(1));
        m_lastContentPosition = content->AnchoredPosition();
    }
    CUIComponent::Initialize(formScript);
    SetPrefab(m_elementTemplate);
    // Comes after the base class's set-up, because `SetCount` lays nothing out while
    // `IsInitialized()` is false.
    SetCount(m_elementAmount, m_elementsSize);
}

void CUIList::SetPrefab(const Ref<Node>& elementTemplate) {
    // A template that is not adopted leaves the current template and name in place.
    if (!AdoptTemplate(elementTemplate)) return;
    m_elementTemplate = elementTemplate;
    m_elementName = elementTemplate->Name();
}

void CUIList::SetCount(int amount, std::optional<std::vector<Vec2>> elementsSize) {
    const int count = std::max(amount, 0);
    // Checked before any field changes, so 3 elements with 2 sizes leave the list as it was.
    if (elementsSize && elementsSize->size() != static_cast<std::size_t>(count)) return;
    m_elementAmount = count;
    m_amount = count;
    // Copied before the move below, which empties the argument.
    m_elementsSize = elementsSize;
    m_sizes = std::move(elementsSize);
    if (!IsInitialized()) return;
    while (!m_used.empty()) {
        m_parked.push_back(m_used.front());
        m_used.pop_front();
    }
    ProcessElements();
    // Disabled only after the layout, so an element that is reused at once is not switched off in
    // between.
    for (const Ref<CUIListElement>& parked : m_parked) {
        if (parked) parked->Disable();
    }
    Utility::SetActiveEx(m_ZeroTipsObj, amount <= 0);
}

void CUIList::ProcessElements() {
    // The public settings are copied here, so changing one shows at the next layout.
    m_layout = m_listType;
    m_gap = m_elementSpacing;
    m_startOffset = m_elementLayoutOffset;
    LayOutElements();
}

Vec2 CUIList::ElementSize(int index) const {
    Vec2 size = m_defaultSize;
    // Only the size along the list is taken; grids keep the default. In a vertical list a default
    // of (100, 40) and a given (300, 60) make (100, 60).
    if (m_sizes && static_cast<std::size_t>(index) < m_sizes->size()) {
        if (m_listType == enUIListType::Horizontal) size.x = (*m_sizes)[index].x;
        if (m_listType == enUIListType::Vertical) size.y = (*m_sizes)[index].y;
    }
    return size;
}

Ref<CUIListElement> CUIList::TakeParked() {
    while (!m_parked.empty()) {
        const Ref<CUIListElement> element = m_parked.front();
        m_parked.pop_front();
        if (element) return element;
    }
    return {};
}

void CUIList::EnableElement(CUIListElement& element, int index, const stRect& place) {
    element.Enable(*this, index, m_elementName, place, IsSelectedIndex(index));
}

void CUIList::ResizeContent(Vec2& size, bool resetPosition) {
    Vec2 offset{0};
    const Vec2 area = m_scrollAreaSize;
    if (m_autoCenteredElements) {
        switch (m_listType) {
            case enUIListType::Vertical:
            case enUIListType::Horizontal:
                offset =
                    ListPlaces::CentringOffset(m_listType, m_autoCenteredBothSides, size, area);
                break;
            case enUIListType::VerticalGrid:
                if (size.x < area.x) {
                    // Whole columns are added while they fit, so only the remainder is centred: a
                    // width of 320 with steps of 110 in an area of 500 grows to 430 and is shifted
                    // by 35. A step of 0 would never end the loop, hence its guard.
                    const float step = m_elementSpacing.x + m_defaultSize.x;
                    while (step > 0 && size.x + step <= area.x) size.x += step;
                    offset.x = (area.x - size.x) / 2;
                }
                break;
            case enUIListType::HorizontalGrid:
                if (size.y < area.y) {
                    const float step = m_elementSpacing.y + m_defaultSize.y;
                    while (step > 0 && size.y + step <= area.y) size.y += step;
                    // Anchored y grows upwards, so the negative result moves the content down.
                    offset.y = (size.y - area.y) / 2;
                }
                break;
        }
    }
    // Has to follow the centring, which needs the size before it is widened to the area. The
    // caller gets the widened size back.
    size = glm::max(size, area);
    if (Node* content = m_content.Get()) {
        content->SetSizeDelta(size);
        Vec2 position = content->AnchoredPosition();
        // An axis without a centring offset keeps its scroll position unless a reset is asked for.
        if (resetPosition) position = Vec2(0);
        if (offset.x != 0) position.x = offset.x;
        if (offset.y != 0) position.y = offset.y;
        content->SetAnchoredPosition(position);
    }
    onResizeContent(size);
}

void CUIList::CustomUpdate() {
    if (const CUIForm* form = Form(); form && form->IsClosed()) return;
    if (m_useOptimized) UpdateElementsScroll();
    if (m_scrollRect && m_scrollDispathEvent && !m_isDisableScrollRect && m_content) {
        const Vec2 position = m_content->AnchoredPosition();
        if (!SamePosition(position, m_lastContentPosition)) m_lastContentPosition = position;
    }
}

void CUIList::RefreshContentSize() {
    if (ScrollRect* scroll = m_scrollRect.Get()) {
        // Lays nothing out; `ResizeContent` uses the new size when it next runs.
        m_scrollAreaSize = scroll->GetNode().LocalRect().size;
    }
}

void CUIList::DestryGmaeobje() {
    if (Node* node = needDestroyGame.Get()) node->Destroy();
}

void CUIList::UnInitialize() {
    if (!IsInitialized()) return;
    m_ZeroTipsObj = nullptr;
    m_elementTemplate = nullptr;
    m_elementName.clear();
    if (m_elementsSize) m_elementsSize->clear();
    m_elementsSize.reset();
    DropLists();
    CUIComponent::UnInitialize();
}

}  // namespace plume

/*
 * Ties a cell to its list view and passes its selection back there.
 */
#include "ui/lists/list_cell.h"

#include "ui/lists/list_view.h"

namespace plume {

void CUIListCell::Enable(CUIListView& view, int index, const std::string& name, const stRect& place,
                         bool selected) {
    m_belongedListScript = view;
    Show(index, name, place);
    // Must follow Show, which stores the m_index that this hands out.
    SetComponentBelongedList(GetNode());
    ChangeDisplay(selected);
}

void CUIListCell::SetComponentBelongedList(Node& node) {
    // Local copies, because the loop also calls SetBelongedList on this cell when the node is its
    // own.
    const Ref<CUIList> outer = CUIComponent::BelongedList();
    const int index = m_index;
    for (const Ref<CUIComponent>& widget : node.GetComponents<CUIComponent>()) {
        widget->SetBelongedList(outer, index);
    }
    for (int i = 0; i < node.ChildCount(); ++i) SetComponentBelongedList(node.Child(i));
}

void CUIListCell::OnSelected(PointerEventData& /*eventData*/) {
    if (CUIListView* view = m_belongedListScript.Get()) view->SelectElement(m_index, true);
}

}  // namespace plume

/*
 * Ties an element to its list and passes its selection back there.
 */
#include "ui/lists/list_element.h"

#include "framework/utilities/scene_utility.h"
#include "ui/lists/ui_list.h"

namespace plume {

void CUIListElement::Enable(CUIList& list, int index, const std::string& name, const stRect& place,
                            bool selected) {
    // Must be set before SetComponentBelongedList, which hands out m_list along with the m_index
    // that Show stores.
    m_list = list;
    Show(index, name, place);
    SetComponentBelongedList(GetNode());
    ChangeDisplay(selected);
}

void CUIListElement::SetComponentBelongedList(Node& node) {
    for (const Ref<CUIComponent>& widget : node.GetComponents<CUIComponent>()) {
        widget->SetBelongedList(m_list, m_index);
    }
    for (int i = 0; i < node.ChildCount(); ++i) SetComponentBelongedList(node.Child(i));
}

void CUIListElement::OnSelected(PointerEventData& /*eventData*/) {
    if (CUIList* list = m_list.Get()) list->SelectElement(m_index, true);
}

// Clears the node's active flag even when Disable would use the canvas group.
void CUIListElement::CustomGameToFalse() {
    Utility::SetActiveEx(Ref<Node>(GetNode()), false);
}

}  // namespace plume

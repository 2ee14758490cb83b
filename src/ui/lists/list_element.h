#pragma once

#include <string>
#include <string_view>

#include "ui/lists/list_item.h"

namespace plume {

class CUIList;
struct PointerEventData;

/// The widget on the root of each element of a `CUIList`. Derived elements show a selection by
/// overriding `ChangeDisplay`.
class CUIListElement : public RecyclingListItem {
public:
    static constexpr std::string_view kTypeName = "CUIListElement";

    /// Shows the element for the list at the place, and tells the widgets below which list
    /// they belong to and at which index.
    void Enable(CUIList& list, int index, const std::string& name, const stRect& place,
                bool selected);
    /// Gives every widget on the node and below the list and this element's index.
    void SetComponentBelongedList(Node& node);
    /// Asks the list to select this element.
    void OnSelected(PointerEventData& eventData);
    void CustomGameToFalse();

    const Ref<CUIList>& List() const { return m_list; }

private:
    Ref<CUIList> m_list;
};

}  // namespace plume

#pragma once

#include <string>
#include <string_view>

#include "ui/lists/list_item.h"

namespace plume {

class CUIListView;
struct PointerEventData;

/// The widget on the root of each cell of a `CUIListView`.
class CUIListCell : public RecyclingListItem {
public:
    static constexpr std::string_view kTypeName = "CUIListCell";
    using enPivotType = plume::enPivotType;

    /// Shows the cell for the view at the place.
    void Enable(CUIListView& view, int index, const std::string& name, const stRect& place,
                bool selected);
    /// Gives every widget on the node and below the cell's index, and the `CUIList` that the
    /// cell itself belongs to, if any.
    void SetComponentBelongedList(Node& node);
    /// Asks the view to select this cell.
    void OnSelected(PointerEventData& eventData);

    /// The view that enabled the cell.
    const Ref<CUIListView>& View() const { return m_belongedListScript; }

private:
    Ref<CUIListView> m_belongedListScript;
};

}  // namespace plume

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/lists/list_cell.h"
#include "ui/lists/recycling_list.h"

namespace plume {

/// The single-line twin of `CUIList`: cells in one vertical or horizontal line, with the
/// visible area given by `m_viewMask` and the scroll position carried by `m_pivot`, a
/// rectangle apart from `m_content`, which parents the cells and is sized to them. Short
/// content keeps its own size; the cell parked last is reused first.
class CUIListView : public RecyclingList<CUIListView, CUIListCell> {
public:
    static constexpr std::string_view kTypeName = "CUIListView";

    enum class enUIListType { Vertical, Horizontal };

    /// Its rectangle's size is the visible area.
    Ref<Node> m_viewMask;
    Ref<Node> m_cellTemplate;
    /// Its anchored position is the scroll position; often the scroll view's content.
    Ref<Node> m_pivot;
    enUIListType m_listType = enUIListType::Vertical;
    int m_count = 0;
    /// Canvas units between cells.
    Vec2 m_spacing{0};
    float m_layoutOffset = 0;
    /// Sizes of each cell, from the caller; none for the default size.
    std::optional<std::vector<Vec2>> m_cellSizeList;

    void Initialize(CUIForm* formScript) override;
    void UnInitialize() override;
    void CustomUpdate() override;

    void SetCount(int amount) { SetCount(amount, std::nullopt); }
    /// Lays out `amount` cells, of the given sizes if any; a size list of another length is
    /// logged and its length wins.
    virtual void SetCount(int amount, std::optional<std::vector<Vec2>> cellSizeList);
    virtual void ProcessElements();
    void ResizeContent(Vec2& size, bool resetPosition) override;
    void SetPrefab(const Ref<Node>& cellTemplate);

    void Describe(Fields& fields) override;

protected:
    Node* PositionNode() const override { return m_pivot.Get(); }
    Vec2 ElementSize(int index) const override;
    Ref<CUIListCell> TakeParked() override;
    void EnableElement(CUIListCell& cell, int index, const stRect& place) override;
};

}  // namespace plume

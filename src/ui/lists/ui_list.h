#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/lists/list_element.h"
#include "ui/lists/recycling_list.h"

namespace plume {

/// A form widget that lays out `m_elementAmount` elements in the content of a scroll view, as
/// a vertical or horizontal list or as rows or columns that wrap, and hands each element it
/// creates to `onInitElement` to be filled. With `m_useOptimized` only the elements whose place
/// touches the visible area exist, and scrolling parks and reuses them. It keeps a selection,
/// scrolls an element into view, and can centre content shorter than the view.
///
/// The content's top left corner is the origin of the places; the scroll view scrolls only
/// along the list. Set-up happens when the form sets up its widgets; `SetCount` before that
/// only stores the amount.
class CUIList : public RecyclingList<CUIList, CUIListElement> {
public:
    static constexpr std::string_view kTypeName = "CUIList";

    /// Shown while the list is empty.
    Ref<Node> m_ZeroTipsObj;
    /// The template of an element: a node with a `CUIListElement`.
    Ref<Node> m_elementTemplate;
    enUIListType m_listType = enUIListType::Vertical;
    int m_elementAmount = 0;
    /// Canvas units between elements.
    Vec2 m_elementSpacing{0};
    /// Where the layout starts along the list, in canvas units.
    float m_elementLayoutOffset = 0;
    /// Keeps `m_lastContentPosition` up to date each frame.
    bool m_scrollDispathEvent = false;
    bool m_isDisableScrollRect = false;
    /// The name stem of elements: the template's name.
    std::string m_elementName;
    /// Sizes of each element along the list, from the caller; none for the default size.
    std::optional<std::vector<Vec2>> m_elementsSize;
    /// Destroyed by `DestryGmaeobje`.
    Ref<Node> needDestroyGame;

    void Initialize(CUIForm* formScript) override;
    void UnInitialize() override;
    void CustomUpdate() override;

    void SetCount(int amount) { SetCount(amount, std::nullopt); }
    /// Lays out `amount` elements, of the given sizes along the list if any; a size list of
    /// another length changes nothing.
    virtual void SetCount(int amount, std::optional<std::vector<Vec2>> elementsSize);
    virtual void ProcessElements();
    void ResizeContent(Vec2& size, bool resetPosition) override;

    Vec2 GetContentSize() const { return m_contentSize; }
    Vec2 GetScrollAreaSize() const { return m_scrollAreaSize; }
    Vec2 GetContentPosition() const { return m_lastContentPosition; }
    /// Reads the visible area's size from the scroll view again.
    void RefreshContentSize();
    void SetPrefab(const Ref<Node>& elementTemplate);
    void DestryGmaeobje();
    /// The element last created.
    const Ref<CUIListElement>& c() const { return m_lastCreated; }

    void Describe(Fields& fields) override;

protected:
    Node* PositionNode() const override { return m_content.Get(); }
    Vec2 ElementSize(int index) const override;
    Ref<CUIListElement> TakeParked() override;
    void EnableElement(CUIListElement& element, int index, const stRect& place) override;
};

}  // namespace plume

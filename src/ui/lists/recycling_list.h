#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/scrollbar.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "framework/core/framework_log.h"
#include "ui/forms/ui_component.h"
#include "ui/forms/ui_form.h"
#include "ui/lists/list_place.h"

namespace plume {

/// What `CUIList` and `CUIListView` share: elements laid out along the content of a scroll
/// view, created from a template, handed to `onInitElement` to be filled, and with
/// `m_useOptimized` only while their place touches the visible area. Hidden elements are parked
/// and reused, never destroyed. `List` is the list's own class, `Element` its element's.
///
/// The scroll position is the anchored position of `PositionNode()`, in canvas units; the
/// visible area is `m_scrollAreaSize`. Main thread only.
template <class List, class Element>
class RecyclingList : public CUIComponent {
public:
    /// Told each element as it is created or reused; the element is empty when there was no
    /// template to make one from.
    Signal<List&, int, Ref<Element>> onInitElement;
    /// Told the content's size after each layout, in canvas units.
    Signal<Vec2> onResizeContent;

    Ref<ScrollRect> m_scrollRect;
    Ref<Scrollbar> m_scrollBar;
    Ref<Node> m_content;
    bool m_useOptimized = false;
    bool m_autoCenteredElements = false;
    bool m_autoCenteredBothSides = false;
    /// Seconds that a scroll into view takes.
    float m_fSpeed = 0.2F;
    Vec2 m_scrollAreaSize{0};
    Vec2 m_contentSize{0};
    Vec2 m_lastContentPosition{0};
    /// The element whose widgets carry this index in the list is kept while out of view.
    int m_currentDraggedElementIndex = -1;

    /// Selects the index (also when it is selected already) and shows it; with `dispatch` the
    /// list's own index in an outer list takes it too.
    virtual void SelectElement(int index, bool isDispatchSelectedChangeEvent);
    virtual bool IsSelectedIndex(int index) { return m_selectedIndex == index; }
    int GetSelectedIndex() const { return m_selectedIndex; }
    int GetLastSelectedIndex() const { return m_lastSelectedIndex; }
    Ref<Element> GetSelectedElement() { return GetElemenet(m_selectedIndex); }
    Ref<Element> GetLastSelectedElement() { return GetElemenet(m_lastSelectedIndex); }
    /// The element that shows the index; none outside the range or, optimised, out of view.
    Ref<Element> GetElemenet(int index);
    int GetElementAmount() const { return m_amount; }
    Vec2 GetEelementDefaultSize() const { return m_defaultSize; }

    bool IsElementInScrollArea(int index);
    /// The largest index among the visible elements; -1 with none.
    int GetMaxIndexInScrollArea();
    bool IsNeedScroll() const {
        return m_contentSize.x > m_scrollAreaSize.x || m_contentSize.y > m_scrollAreaSize.y;
    }

    /// Scrolls so that the element lies whole in the area, at once or in `m_fSpeed` seconds.
    void MoveElementInScrollArea(int index, bool moveImmediately);
    /// Scrolls by an offset in canvas units, stopping at the content's ends.
    void MoveContent(Vec2 offset);
    /// Stops a scroll into view where it is and goes back to the start.
    void ResetContentPosition();
    void SetCurrentDraggedElementIndex(int index) { m_currentDraggedElementIndex = index; }

    /// The places of all elements, optimised, as of the last layout.
    const std::vector<stRect>& Places() const { return m_places; }
    const std::deque<Ref<Element>>& UsedElements() const { return m_used; }

protected:
    void Destroyed() override {
        UnInitialize();
        CUIComponent::Destroyed();
    }

    /// The node whose anchored position is the scroll position.
    virtual Node* PositionNode() const = 0;
    /// The size of element `index` before truncation.
    virtual Vec2 ElementSize(int index) const = 0;
    /// Moves the cursor past the element just placed.
    virtual void Advance(Vec2& cursor, const stRect& place) const;
    /// The parked element to reuse next, taken out of the parked ones; none if there is none.
    virtual Ref<Element> TakeParked() = 0;
    virtual void EnableElement(Element& element, int index, const stRect& place) = 0;

    /// Finds the scroll view and its bar among the children where they are not set, and points
    /// both along the list; a list `across` needs a scroll view.
    void SetUpScrolling(bool across);
    /// Sets the template up and takes its element's default size; the element, or none if the
    /// node has none, which leaves the template as it was.
    Ref<Element> AdoptTemplate(const Ref<Node>& node);

    void SetUpSelection() {
        m_currentDraggedElementIndex = -1;
        m_selectedIndex = -1;
        m_lastSelectedIndex = -1;
        m_contentLastAnchoredPosition = Vec2(kNeverPosition);
    }
    /// Lays every element out, creates those it should and resizes the content.
    void LayOutElements();
    /// Parks and hides the elements that left the view and creates those that came into it;
    /// tells whether it created any.
    bool UpdateElementsScroll();
    /// Makes or reuses the element for the index and tells `onInitElement`.
    Ref<Element> CreateElement(int index, const stRect& place);
    virtual void ResizeContent(Vec2& size, bool resetPosition) = 0;
    void DropLists();
    Vec2 ScrollPosition() const {
        const Node* node = PositionNode();
        return node ? node->AnchoredPosition() : Vec2(0);
    }

    static constexpr float kNeverPosition = 16777215;
    /// Positions closer than this count as equal, in canvas units.
    static constexpr float kSamePosition = 0.00001F;
    static bool SamePosition(Vec2 a, Vec2 b) { return glm::length(a - b) < kSamePosition; }

    enUIListType m_layout = enUIListType::Vertical;
    int m_amount = 0;
    /// The gap between elements and where the layout starts, as the list names them.
    Vec2 m_gap{0};
    float m_startOffset = 0;
    Ref<Node> m_template;
    Vec2 m_defaultSize{0};
    std::optional<std::vector<Vec2>> m_sizes;
    std::vector<stRect> m_places;
    int m_selectedIndex = -1;
    int m_lastSelectedIndex = -1;
    std::deque<Ref<Element>> m_used;
    std::deque<Ref<Element>> m_parked;
    Vec2 m_contentLastAnchoredPosition{kNeverPosition};
    /// The element last created.
    Ref<Element> m_lastCreated;
};

template <class List, class Element>
void RecyclingList<List, Element>::SelectElement(int index, bool isDispatchSelectedChangeEvent) {
    const int previous = m_selectedIndex;
    m_lastSelectedIndex = previous;
    m_selectedIndex = index;
    if (isDispatchSelectedChangeEvent) m_indexInlist = index;
    if (previous == index) return;
    if (const Ref<Element> old = GetElemenet(previous)) old->ChangeDisplay(false);
    if (index < 0) return;
    if (const Ref<Element> now = GetElemenet(index)) {
        now->ChangeDisplay(true);
        if (now->onSelected) now->onSelected();
    }
}

template <class List, class Element>
void RecyclingList<List, Element>::SetUpScrolling(bool across) {
    if (!m_scrollRect) m_scrollRect = GetComponentInChildren<ScrollRect>(GetNode());
    if (!m_scrollBar) m_scrollBar = GetComponentInChildren<Scrollbar>(GetNode());
    if (Scrollbar* bar = m_scrollBar.Get()) {
        bar->direction = across ? ScrollbarDirection::LeftToRight : ScrollbarDirection::BottomToTop;
    }
    if (across) LOG::Assert(static_cast<bool>(m_scrollRect), "横向列表没有ScrollRect");
    if (ScrollRect* scroll = m_scrollRect.Get()) {
        scroll->horizontal = across;
        scroll->vertical = !across;
        scroll->horizontalScrollbar = across ? m_scrollBar : Ref<Scrollbar>();
        scroll->verticalScrollbar = across ? Ref<Scrollbar>() : m_scrollBar;
    }
}

template <class List, class Element>
Ref<Element> RecyclingList<List, Element>::AdoptTemplate(const Ref<Node>& node) {
    if (!node) return {};
    const Ref<Element> element = node->GetComponent<Element>();
    if (!element) return {};
    element->Initialize(Form());
    m_template = node;
    m_defaultSize = element->m_defaultSize;
    return element;
}

template <class List, class Element>
Ref<Element> RecyclingList<List, Element>::GetElemenet(int index) {
    if (index < 0 || index >= m_amount) return {};
    if (!m_useOptimized) {
        return static_cast<std::size_t>(index) < m_used.size() ? m_used[index] : Ref<Element>();
    }
    for (const Ref<Element>& element : m_used) {
        if (element && element->m_index == index) return element;
    }
    return {};
}

template <class List, class Element>
bool RecyclingList<List, Element>::IsElementInScrollArea(int index) {
    if (index < 0 || index >= m_amount) return false;
    if (m_useOptimized) {
        return static_cast<std::size_t>(index) < m_places.size() &&
               ListPlaces::IsVisible(m_places[index], ScrollPosition(), m_scrollAreaSize);
    }
    const Ref<Element> element = GetElemenet(index);
    return element && ListPlaces::IsVisible(element->m_rect, ScrollPosition(), m_scrollAreaSize);
}

template <class List, class Element>
int RecyclingList<List, Element>::GetMaxIndexInScrollArea() {
    int largest = -1;
    if (m_amount <= 0) return largest;
    for (const Ref<Element>& element : m_used) {
        if (element && ListPlaces::IsVisible(element->m_rect, ScrollPosition(), m_scrollAreaSize)) {
            largest = std::max(largest, element->m_index);
        }
    }
    return largest;
}

template <class List, class Element>
void RecyclingList<List, Element>::MoveElementInScrollArea(int index, bool moveImmediately) {
    if (index < 0 || index >= m_amount) return;
    Node* node = PositionNode();
    if (!node) return;
    stRect place;
    if (m_useOptimized) {
        if (static_cast<std::size_t>(index) >= m_places.size()) return;
        place = m_places[index];
    } else {
        const Ref<Element> element = GetElemenet(index);
        if (!element) return;
        place = element->m_rect;
    }
    const Vec2 target =
        ListPlaces::ScrollIntoView(place, node->AnchoredPosition(), m_scrollAreaSize);
    if (moveImmediately) {
        node->SetAnchoredPosition(target);
        return;
    }
    const Ref<Node> moved(*node);
    Tweens::AnchoredMove(moved, target, m_fSpeed)
        .SetId(Ref<const Object>(*this))
        .OnComplete({moved, [moved, target] { moved->SetAnchoredPosition(target); }});
}

template <class List, class Element>
void RecyclingList<List, Element>::MoveContent(Vec2 offset) {
    Node* node = PositionNode();
    if (!node) return;
    node->SetAnchoredPosition(
        ListPlaces::ClampedMove(node->AnchoredPosition(), offset, m_contentSize, m_scrollAreaSize));
}

template <class List, class Element>
void RecyclingList<List, Element>::ResetContentPosition() {
    Tweens::Kill(Ref<const Object>(*this));
    if (Node* node = PositionNode()) node->SetAnchoredPosition(Vec2(0));
}

template <class List, class Element>
void RecyclingList<List, Element>::Advance(Vec2& cursor, const stRect& place) const {
    const auto width = static_cast<float>(place.m_width);
    const auto height = static_cast<float>(place.m_height);
    switch (m_layout) {
        case enUIListType::Vertical:
            cursor.y -= m_gap.y + height;
            break;
        case enUIListType::Horizontal:
            cursor.x += m_gap.x + width;
            break;
        case enUIListType::VerticalGrid:
            cursor.x += m_gap.x + width;
            if (cursor.x + width > m_scrollAreaSize.x) {
                cursor.x = 0;
                cursor.y -= m_gap.y + height;
            }
            break;
        case enUIListType::HorizontalGrid:
            cursor.y -= m_gap.y + height;
            if (-cursor.y + height > m_scrollAreaSize.y) {
                cursor.y = 0;
                cursor.x += m_gap.x + width;
            }
            break;
    }
}

template <class List, class Element>
void RecyclingList<List, Element>::LayOutElements() {
    m_contentSize = Vec2(0);
    const bool downwards =
        m_layout == enUIListType::Vertical || m_layout == enUIListType::VerticalGrid;
    Vec2 cursor = downwards ? Vec2{0, m_startOffset} : Vec2{m_startOffset, 0};
    // Places past the amount belong to a longer list of before: kept, they would bring back
    // elements that no longer exist.
    if (m_useOptimized && m_places.size() > static_cast<std::size_t>(m_amount)) {
        m_places.resize(static_cast<std::size_t>(m_amount));
    }
    if (m_useOptimized) m_places.reserve(static_cast<std::size_t>(m_amount));
    const Vec2 position = ScrollPosition();
    for (int i = 0; i < m_amount; ++i) {
        const stRect place = stRect::At(cursor, ElementSize(i));
        m_contentSize.x = std::max(m_contentSize.x, static_cast<float>(place.m_right));
        m_contentSize.y =
            std::max(m_contentSize.y, static_cast<float>(place.m_height - place.m_top));
        Advance(cursor, place);
        if (m_useOptimized) {
            if (static_cast<std::size_t>(i) < m_places.size()) {
                m_places[i] = place;
            } else {
                m_places.push_back(place);
            }
            if (!ListPlaces::IsVisible(place, position, m_scrollAreaSize)) continue;
        }
        CreateElement(i, place);
    }
    ResizeContent(m_contentSize, false);
}

template <class List, class Element>
bool RecyclingList<List, Element>::UpdateElementsScroll() {
    const Vec2 position = ScrollPosition();
    if (SamePosition(position, m_contentLastAnchoredPosition)) return false;
    m_contentLastAnchoredPosition = position;
    for (std::size_t i = m_used.size(); i-- > 0;) {
        const Ref<Element> element = m_used[i];
        if (!element) {
            m_used.erase(m_used.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (ListPlaces::IsVisible(element->m_rect, position, m_scrollAreaSize)) continue;
        if (element->IndexInList() == m_currentDraggedElementIndex) continue;
        m_used.erase(m_used.begin() + static_cast<std::ptrdiff_t>(i));
        element->Disable();
        m_parked.push_back(element);
    }
    bool created = false;
    const auto shown = [this](int index) {
        return std::any_of(m_used.begin(), m_used.end(), [index](const Ref<Element>& element) {
            return element && element->m_index == index;
        });
    };
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!ListPlaces::IsVisible(m_places[i], position, m_scrollAreaSize) || shown(index))
            continue;
        CreateElement(index, m_places[i]);
        created = true;
    }
    return created;
}

template <class List, class Element>
Ref<Element> RecyclingList<List, Element>::CreateElement(int index, const stRect& place) {
    Ref<Element> element = TakeParked();
    if (!element && m_template && m_content) {
        const Ref<Node> copy = m_template->Clone(m_content);
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        copy->SetLocalRotation(kNoRotation);
        InitializeComponent(*copy);
        element = copy->GetComponent<Element>();
    }
    if (element) {
        EnableElement(*element, index, place);
        m_used.push_back(element);
    }
    onInitElement(static_cast<List&>(*this), index, element);
    m_lastCreated = element;
    return element;
}

template <class List, class Element>
void RecyclingList<List, Element>::DropLists() {
    Tweens::Kill(Ref<const Object>(*this));
    m_used.clear();
    m_parked.clear();
    m_template = nullptr;
    if (m_sizes) m_sizes->clear();
    m_sizes.reset();
    m_places.clear();
    m_content = nullptr;
    m_scrollBar = nullptr;
    m_scrollRect = nullptr;
}

}  // namespace plume

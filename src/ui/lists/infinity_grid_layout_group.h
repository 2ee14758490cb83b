#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class GridLayoutGroup;
class Node;
class ScrollRect;

/// Shows a long list through the few children of a scroll view's content: as the player scrolls,
/// the row (in a grid of fixed columns) or column (otherwise) that has left the view at one end
/// moves to the other end and is bound to the next or previous data indices, and the content
/// grows or shrinks by that row, so the scroll range follows the player.
///
///     grid->SetAmount(rows);                      // sets up in the next frame
///     grid->updateChildrenCallback = {this, &Page::FillRow};
///     ...
///     grid->Onclose();                            // before the children are destroyed
///
/// It positions the children and sizes the content itself and never touches the grid layout,
/// which it only reads. Main thread only.
class InfinityGridLayoutGroup final : public Component {
public:
    static constexpr std::string_view kTypeName = "InfinityGridLayoutGroup";

    using UpdateChildrenCallbackDelegate = Delegate<void(int index, Ref<Node> trans)>;

    /// The children that the grid is built for; it recycles nothing while there are fewer.
    int minAmount = 0;
    Ref<ScrollRect> scrollRect;
    /// Binds a child to a data index; the set-up offers every child, also past the data.
    UpdateChildrenCallbackDelegate updateChildrenCallback;

    /// Sets the number of data items and sets the grid up one frame later, when the children
    /// made in this frame are in place.
    void SetAmount(int count);
    /// Stops, and forgets the children and the callback; moves nothing back.
    void Onclose();
    /// The recycling step that each scroll event runs.
    void UpdateChildren();
    void ScrollCallback(Vec2 value);
    void UpdateChildrenCallback(int index, Ref<Node> trans);

    int amount() const { return m_amount; }
    /// The data index of the last child.
    int realIndex() const { return m_realIndex; }
    bool hasInit() const { return m_hasInit; }
    const std::vector<Ref<Node>>& children() const { return m_children; }

    void Describe(Fields& fields) override;

protected:
    void Destroyed() override;

private:
    Routine InitChildren();
    void SetUp();
    bool IsVertical() const;
    /// The distance from one row (column) to the next.
    Vec2 RowStep() const;
    void MoveFirstRowForward(Vec2 last);
    void MoveLastRowBack(Vec2 first);
    void RebuildChildren();

    Ref<Node> m_rectTransform;
    Ref<GridLayoutGroup> m_gridLayoutGroup;
    std::vector<Ref<Node>> m_children;
    Vec2 m_startPosition{0};
    int m_amount = 0;
    int m_realIndex = -1;
    bool m_hasInit = false;
    bool m_stop = false;
    bool m_subscribed = false;
    Vec2 m_gridLayoutSize{0};
    Vec2 m_gridLayoutPos{0};
    /// By the child's node, in the order recorded.
    std::vector<std::pair<Ref<Node>, Vec2>> m_childsAnchoredPosition;
    std::vector<std::pair<Ref<Node>, int>> m_childsSiblingIndex;
};

}  // namespace plume

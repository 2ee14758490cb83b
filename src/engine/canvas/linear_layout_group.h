#pragma once

#include "engine/canvas/layout_group.h"

namespace plume {

/// Places the children one after another along one axis: left to right, or top to bottom.
/// With `childControl...` it also sizes them, from their minimum, preferred and flexible sizes;
/// with `childForceExpand...` the room left over is shared among all of them.
class LinearLayoutGroup : public LayoutGroup {
public:
    /// Canvas units between neighbours.
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    /// Places the last child first.
    bool reverseArrangement = false;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void Describe(Fields& fields) override;

protected:
    explicit LinearLayoutGroup(Axis axis) : m_axis(axis) {}

private:
    void CalculateAlongAxis(Axis axis);
    void SetChildrenAlongAxis(Axis axis);
    void ChildSizes(const Node& child, Axis axis, bool control, float& min, float& preferred,
                    float& flexible) const;

    Axis m_axis;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace plume

#pragma once

#include <array>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/canvas/layout_source.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace plume {

class Node;

/// Space kept free inside a layout group's rectangle, in canvas units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    void Describe(Fields& fields);
};

/// The base of the components that place their node's children. As a layout source it answers
/// for its node the sizes that its children need, so that groups inside groups and a size
/// fitter on the group work together.
///
/// A subclass works out its sizes in `CalculateLayoutInput...` and places the children in
/// `SetLayout...`, using `SetChildAlongAxis`; the children it places are `RectChildren()`.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Padding padding;
    /// Where the block of children sits when it is smaller than the rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_totalMin[0]; }
    float PreferredWidth() const override { return m_totalPreferred[0]; }
    float FlexibleWidth() const override { return m_totalFlexible[0]; }
    float MinHeight() const override { return m_totalMin[1]; }
    float PreferredHeight() const override { return m_totalPreferred[1]; }
    float FlexibleHeight() const override { return m_totalFlexible[1]; }
    bool PlacesChildren() const override { return true; }

    /// The active children that take part, in order, as of the last horizontal calculation.
    const std::vector<Node*>& RectChildren() const { return m_children; }

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;

    /// Collects `RectChildren`; the horizontal calculation calls it first.
    void CollectChildren();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis);
    /// Where along the axis a block of `requiredSpace` starts, by the child alignment.
    float StartOffset(Axis axis, float requiredSpace) const;
    /// 0 for the lower or left end, 0.5 for the middle, 1 for the upper or right end.
    float AlignmentOnAxis(Axis axis) const;
    /// Anchors the child to the upper left and puts it at `position` from that corner along the
    /// axis, `size` long.
    static void SetChildAlongAxis(Node& child, Axis axis, float position, float size);
    /// The same keeping its size.
    static void SetChildAlongAxis(Node& child, Axis axis, float position);
    Vec2 RectSize() const;

private:
    std::vector<Node*> m_children;
    std::array<float, 2> m_totalMin{0, 0};
    std::array<float, 2> m_totalPreferred{0, 0};
    std::array<float, 2> m_totalFlexible{0, 0};
};

}  // namespace plume

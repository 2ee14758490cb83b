/*
 * Measures and places children in a row or a column. For a given direction, the calculation folds
 * the children's sizes into the totals kept by the base class, and placing reads those totals back
 * to divide the rectangle, so it must come second. Along `m_axis` sizes and spacing add up; across
 * it the largest child decides. Both steps take a child's numbers from `ChildSizes`, which keeps
 * the totals and the placed sizes in agreement.
 */
#include "engine/canvas/linear_layout_group.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void LinearLayoutGroup::ChildSizes(const Node& child, Axis axis, bool control, float& min,
                                   float& preferred, float& flexible) const {
    if (control) {
        min = LayoutSizes::Min(child, axis);
        preferred = LayoutSizes::Preferred(child, axis);
        flexible = LayoutSizes::Flexible(child, axis);
    } else {
        // A child whose size isn't controlled reports its present size as both minimum and
        // preferred, so the group reserves just that and never squeezes it.
        min = child.LocalRect().size[static_cast<int>(axis)];
        preferred = min;
        flexible = 0;
    }
    const bool expand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    // Raises the share to at least 1: children without one split the room evenly, while a child
    // asking for 3 still gets three shares. For an uncontrolled child the share becomes empty room
    // around it.
    if (expand) flexible = std::max(flexible, 1.0F);
}

void LinearLayoutGroup::CalculateAlongAxis(Axis axis) {
    const bool across = axis == Axis::Horizontal;
    const float combinedPadding = across ? padding.Horizontal() : padding.Vertical();
    const bool control = across ? childControlWidth : childControlHeight;
    const bool alongOtherAxis = axis != m_axis;
    // Starting from the padding makes an empty group ask for its padding alone.
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    for (const Node* child : RectChildren()) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        ChildSizes(*child, axis, control, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing per child, but there is one gap fewer than children. With padding
    // 10, spacing 5 and children of 30 and 50, 10 + 35 + 55 - 5 gives 95.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void LinearLayoutGroup::SetChildrenAlongAxis(Axis axis) {
    const int i = static_cast<int>(axis);
    const bool across = axis == Axis::Horizontal;
    const float size = RectSize()[i];
    const bool control = across ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const float combinedPadding = across ? padding.Horizontal() : padding.Vertical();
    const std::vector<Node*>& children = RectChildren();

    if (axis != m_axis) {
        const float inner = size - combinedPadding;
        for (Node* child : children) {
            float min = 0;
            float preferred = 0;
            float flexible = 0;
            ChildSizes(*child, axis, control, min, preferred, flexible);
            // A flexible child may fill the inner room, others stop at their preferred size. In a
            // rectangle of 100 with padding 20, a child with minimum 10 and preferred 50 gets 50,
            // or 80 if it is flexible.
            const float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: one of 30 in a slot of
                // 80, centred, starts 25 further in.
                const float offset = (required - child->LocalRect().size[i]) * alignment;
                SetChildAlongAxis(*child, axis, start + offset);
            }
        }
        return;
    }

    float position = across ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    const float totalPreferred = across ? PreferredWidth() : PreferredHeight();
    const float totalMin = across ? MinWidth() : MinHeight();
    const float totalFlexible = across ? FlexibleWidth() : FlexibleHeight();
    const float surplus = size - totalPreferred;
    // Spare room either moves the whole block, when nobody is flexible, or is handed out by share.
    // With 60 to spare and shares of 1 and 2 the multiplier is 20, so the children grow by 20 and
    // 40.
    if (surplus > 0) {
        if (totalFlexible == 0) {
            // The total includes the padding, which isn't part of the block being aligned.
            position = StartOffset(axis, totalPreferred - combinedPadding);
        } else {
            flexibleMultiplier = surplus / totalFlexible;
        }
    }
    // Runs from 0 at the total minimum to 1 at the total preferred size: with 100 and 200, a
    // rectangle of 150 puts the children halfway between their two sizes. Below the minimum they
    // keep their minimum and run past the end. Equal totals would divide by zero, so they take 0.
    const float minToPreferred =
        totalMin != totalPreferred ? Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0;
    for (std::size_t k = 0; k < children.size(); ++k) {
        // Reversing changes only the order in which children are taken; positions still grow from
        // the left or the top.
        Node& child = *children[reverseArrangement ? children.size() - 1 - k : k];
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        ChildSizes(child, axis, control, min, preferred, flexible);
        const float childSize =
            Lerp(min, preferred, minToPreferred) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            const float offset = (childSize - child.LocalRect().size[i]) * alignment;
            SetChildAlongAxis(child, axis, position + offset);
        }
        position += childSize + spacing;
    }
}

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base class collects `RectChildren` here. The vertical calculation reuses that list, so
    // it relies on a horizontal one having run before it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(Axis::Horizontal);
}

void LinearLayoutGroup::CalculateLayoutInputVertical() {
    CalculateAlongAxis(Axis::Vertical);
}

void LinearLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(Axis::Horizontal);
}

void LinearLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(Axis::Vertical);
}

void LinearLayoutGroup::Describe(Fields& fields) {
    // `m_axis` isn't listed, since the subclass's constructor fixes it.
    LayoutGroup::Describe(fields);
    fields.Add("spacing", spacing);
    fields.Add("childControlWidth", childControlWidth);
    fields.Add("childControlHeight", childControlHeight);
    fields.Add("childForceExpandWidth", childForceExpandWidth);
    fields.Add("childForceExpandHeight", childForceExpandHeight);
    fields.Add("reverseArrangement", reverseArrangement);
}

}  // namespace plume

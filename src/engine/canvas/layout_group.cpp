/*
 * Holds what layout groups share: gathering the children that take part, keeping the totals for
 * each axis, and placing a child along one axis at a time. The horizontal calculation is what
 * fills the child list, so code that reads the list relies on that pass having run since the
 * children last changed.
 */
#include "engine/canvas/layout_group.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void Padding::Describe(Fields& fields) {
    fields.Add("left", left);
    fields.Add("right", right);
    fields.Add("top", top);
    fields.Add("bottom", bottom);
}

void LayoutGroup::CollectChildren() {
    m_children.clear();
    Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (LayoutSizes::TakesPart(child)) m_children.push_back(&child);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis) {
    const auto index = static_cast<std::size_t>(axis);
    m_totalMin[index] = min;
    m_totalPreferred[index] = preferred;
    m_totalFlexible[index] = flexible;
}

Vec2 LayoutGroup::RectSize() const {
    return GetNode().LocalRect().size;
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    // The alignments run left to right, then top to bottom, three a row.
    const int anchor = static_cast<int>(childAlignment);
    const int column = anchor % 3;
    const int row = anchor / 3;
    return static_cast<float>(axis == Axis::Horizontal ? column : row) * 0.5F;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpace) const {
    const bool across = axis == Axis::Horizontal;
    const float available =
        RectSize()[across ? 0 : 1] - (across ? padding.Horizontal() : padding.Vertical());
    // Measured from the left or the top. A width of 200 with padding 10 left and 20 right leaves
    // 170; centring 100 in it starts at 10 + 70 * 0.5 = 45. Content too large makes the surplus
    // negative, so it spills over by the same alignment.
    return (across ? padding.left : padding.top) +
           (available - requiredSpace) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Node& child, Axis axis, float position, float size) {
    const int i = static_cast<int>(axis);
    Vec2 anchorMin = child.AnchorMin();
    Vec2 anchorMax = child.AnchorMax();
    // Children hang from the group's upper left corner.
    anchorMin[i] = anchorMax[i] = i == 0 ? 0.0F : 1.0F;
    if (anchorMin != child.AnchorMin() || anchorMax != child.AnchorMax()) {
        child.SetAnchors(anchorMin, anchorMax);
    }
    Vec2 sizeDelta = child.SizeDelta();
    // Both anchors now share one point on this axis, so the size delta is the size itself. The
    // other axis keeps its values.
    sizeDelta[i] = size;
    child.SetSizeDelta(sizeDelta);
    Vec2 anchored = child.AnchoredPosition();
    const Vec2 pivot = child.Pivot();
    // The anchored position is that of the pivot, and y grows upwards while `position` counts down
    // from the top: position 10, size 40 and a pivot of 0.5 give 30 across but -30 down.
    anchored[i] = i == 0 ? position + size * pivot.x : -position - size * (1 - pivot.y);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(Node& child, Axis axis, float position) {
    // The size is read before the anchors are joined, so a stretched child keeps the size it has
    // now.
    SetChildAlongAxis(child, axis, position, child.LocalRect().size[static_cast<int>(axis)]);
}

void LayoutGroup::Enabled() {
    // Registered before the layout is applied around the node; `Disabled` only takes the
    // registration back and applies no layout.
    Layouts::Add(*this, GetNode());
    Layouts::ApplyAround(GetNode());
}

void LayoutGroup::Disabled() {
    Layouts::Remove(*this);
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Add("padding", padding);
    fields.AddEnum("childAlignment", childAlignment,
                   {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
}

}  // namespace plume

/*
 * Sets the node's own width and height, one axis at a time, to the minimum or preferred size that
 * the layout code reports for it.
 */
#include "engine/canvas/content_size_fitter.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void ContentSizeFitter::FitAxis(Axis axis) {
    const Fit fit = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained) return;
    Node& node = GetNode();
    const float wanted =
        fit == Fit::MinSize ? LayoutSizes::Min(node, axis) : LayoutSizes::Preferred(node, axis);
    Vec2 size = node.LocalRect().size;
    // The axis's number serves as the index into the size, so the other side is kept.
    const int i = static_cast<int>(axis);
    // An unchanged size is not set again.
    if (size[i] == wanted) return;
    size[i] = wanted;
    node.SetRectSize(size);
}

void ContentSizeFitter::Enabled() {
    // Registered first, so that the layout pass started next can include this fitter.
    Layouts::Add(*this, GetNode());
    Layouts::ApplyAround(GetNode());
}

void ContentSizeFitter::Disabled() {
    Layouts::Remove(*this);
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields.AddEnum("horizontalFit", horizontalFit, {"Unconstrained", "MinSize", "PreferredSize"});
    fields.AddEnum("verticalFit", verticalFit, {"Unconstrained", "MinSize", "PreferredSize"});
}

}  // namespace plume

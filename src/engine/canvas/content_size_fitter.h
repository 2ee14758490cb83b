#pragma once

#include "engine/canvas/layout_source.h"
#include "engine/scene/component.h"

namespace plume {

/// Sizes its own node to what the node's content needs: the text of a label, or the children
/// of a layout group beside it.
class ContentSizeFitter final : public Component, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void SetLayoutHorizontal() override { FitAxis(Axis::Horizontal); }
    void SetLayoutVertical() override { FitAxis(Axis::Vertical); }
    bool PlacesChildren() const override { return false; }

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void FitAxis(Axis axis);
};

}  // namespace plume

#pragma once

#include "engine/canvas/layout_source.h"
#include "engine/scene/component.h"

namespace plume {

/// Sizes that a node asks of the layout that places it, over what its other components say.
/// A value below 0 leaves that size to them.
class LayoutElement final : public Component, public LayoutSource, public LayoutIgnorer {
public:
    /// Leaves the node out of its parent's layout altogether.
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    /// Above the 1 of images and labels, so that what is set here wins.
    int layoutPriority = 2;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    bool IgnoreLayout() const override { return ignoreLayout; }

    void Describe(Fields& fields) override;
};

}  // namespace plume

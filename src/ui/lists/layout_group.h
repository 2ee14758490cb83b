#pragma once

#include "engine/canvas/layout_group.h"

namespace plume {

/// The framework's base of layout groups on the engine's layout system: padding, child
/// alignment and placing children along an axis, with a setter that relays out on change.
class CLayoutGroup : public LayoutGroup {
public:
    int LayoutPriority() const override { return 0; }
    /// One component of the totals; axis 0 is x, 1 is y.
    float GetTotalMinSize(int axis) const { return axis == 0 ? MinWidth() : MinHeight(); }
    float GetTotalPreferredSize(int axis) const {
        return axis == 0 ? PreferredWidth() : PreferredHeight();
    }
    float GetTotalFlexibleSize(int axis) const {
        return axis == 0 ? FlexibleWidth() : FlexibleHeight();
    }
    /// Where along the axis a block of `requiredSpaceWithoutPadding` starts.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
        return StartOffset(static_cast<Axis>(axis), requiredSpaceWithoutPadding);
    }
    /// Whether no layout group on the parent places this node.
    bool isRootLayoutGroup() const;
    /// Has the engine lay out the node's layout tree again, while the group is active.
    void SetDirty();

protected:
    /// Stores a changed value and lays out again; then, changed or not, `OnPropertySet`.
    template <class T>
    void SetProperty(T& currentValue, const T& newValue) {
        if (currentValue != newValue) {
            currentValue = newValue;
            SetDirty();
        }
        OnPropertySet();
    }
    virtual void OnPropertySet() {}
};

}  // namespace plume

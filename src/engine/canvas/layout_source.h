#pragma once

namespace plume {

class Node;

/// The two directions in which layouts measure and place: 0 is across, 1 is up and down.
enum class Axis { Horizontal = 0, Vertical = 1 };

/// What a component tells layouts about the size its node wants. A value below 0 means that it
/// has no opinion. Where several components of a node have one, the highest priority wins, and
/// the largest value among equals.
///
/// Layouts ask in passes: first every `CalculateLayoutInput` of a direction, children before
/// parents, then the sizes.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    /// In canvas units.
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    /// Shares of the room left over once every sibling has its preferred size.
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 1; }
};

/// What places rectangles: a layout group places its node's children, a size fitter its own
/// node. Layouts run in the frame's layout step and whenever `Layouts::Apply` is called; each
/// direction is placed from the top of a layout tree down.
class LayoutController {
public:
    virtual ~LayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// Whether it places its node's children, rather than its node itself.
    virtual bool PlacesChildren() const = 0;
};

/// Whether a node takes part in its parent's layout. Components that say no implement this.
class LayoutIgnorer {
public:
    virtual ~LayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

/// The sizes that layouts read from a node's sources, in canvas units.
namespace LayoutSizes {

float Min(const Node& node, Axis axis);
/// Never less than the minimum.
float Preferred(const Node& node, Axis axis);
float Flexible(const Node& node, Axis axis);
/// Whether the node is active and no `LayoutIgnorer` on it says no.
bool TakesPart(const Node& node);

}  // namespace LayoutSizes

/// The layout pass.
namespace Layouts {

/// Places every rectangle that an enabled layout controller places, from the outermost trees
/// in. What is already in place is not touched, so a layout at rest changes no placement
/// revision. Call it after changing what a layout depends on to read the rectangles at once.
void Apply();
/// The same for the one layout tree that holds the node.
void ApplyAround(Node& node);

/// The controllers that take part; components call these when they are enabled and disabled.
void Add(LayoutController& controller, const Node& node);
void Remove(LayoutController& controller);

}  // namespace Layouts

}  // namespace plume

#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace plume {

class Node;

/// A node's rectangle as its canvas puts it on the screen, in pixels from the lower left. A node
/// outside any canvas counts as on an overlay, its world points being screen points.
namespace ScreenRect {

/// Lower left, upper left, upper right, lower right, as `Node::WorldCorners`.
std::array<Vec2, 4> Corners(const Node& node);
/// The upright box around the corners.
Rect Bounds(const Node& node);
/// Whether the point lies inside the rectangle as drawn. A rectangle flattened to a line holds
/// no point; one flattened in depth holds the points it covers.
bool Contains(const Node& node, Vec2 screen);
/// The point of the rectangle, in the node's own space, that is drawn at a screen point; none
/// where the rectangle is flattened to a line.
std::optional<Vec2> ToLocal(const Node& node, Vec2 screen);
/// Whether the rectangle is turned towards the viewer; a mirroring scale does not turn it away.
bool FacesViewer(const Node& node);

}  // namespace ScreenRect

}  // namespace plume

#pragma once

#include <optional>

namespace plume {

class Node;

/// What draws on a node in a camera's pass by a sorting order: a mesh renderer, a particle
/// system, a label or a bar placed in the scene. Forms put their effects above or below their
/// graphics through these, whatever draws them.

/// The order of the first of them on the node; none if nothing on it draws by an order.
std::optional<int> DrawingOrder(const Node& node);
/// Gives every one of them on the node the order, as it is, not counted from a canvas; false if
/// there is none.
bool SetDrawingOrder(Node& node, int order);

}  // namespace plume

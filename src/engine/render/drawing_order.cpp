/*
 * Finds and changes the sorting order of whatever draws on a node by testing each component for
 * the concrete types that have one. Reading stops at the first match in component order, while
 * writing goes on through all components and changes every match.
 */
#include "engine/render/drawing_order.h"

#include "engine/canvas/world_drawing.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace plume {

std::optional<int> DrawingOrder(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&component)) {
            return mesh->sortingOrder;
        }
        if (const auto* particles = dynamic_cast<const ParticleSystem*>(&component)) {
            return particles->sortingOrder;
        }
        if (const auto* drawing = dynamic_cast<const WorldDrawing*>(&component)) {
            return drawing->SortingOrder();
        }
    }
    return std::nullopt;
}

bool SetDrawingOrder(Node& node, int order) {
    bool found = false;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (auto* mesh = dynamic_cast<MeshRenderer*>(&component)) {
            mesh->sortingOrder = order;
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) {
            particles->sortingOrder = order;
            // Left set, the flag would still mark the order as counted from a canvas, and the
            // number given here would not stand as it is.
            particles->orderFromCanvas = false;
        } else if (auto* drawing = dynamic_cast<WorldDrawing*>(&component)) {
            drawing->SetSortingOrder(order);
        } else {
            // Jumps past the line that sets `found`, so only a component that took the order makes
            // the result true.
            continue;
        }
        found = true;
    }
    return found;
}

}  // namespace plume

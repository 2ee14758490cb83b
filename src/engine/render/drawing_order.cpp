#include "engine/render/drawing_order.h"

#include "engine/canvas/world_bar.h"
#include "engine/canvas/world_label.h"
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
        if (const auto* label = dynamic_cast<const WorldLabel*>(&component)) {
            return label->SortingOrder();
        }
        if (const auto* bar = dynamic_cast<const WorldBar*>(&component)) return bar->SortingOrder();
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
            particles->orderFromCanvas = false;
        } else if (auto* label = dynamic_cast<WorldLabel*>(&component)) {
            label->SetSortingOrder(order);
        } else if (auto* bar = dynamic_cast<WorldBar*>(&component)) {
            bar->SetSortingOrder(order);
        } else {
            continue;
        }
        found = true;
    }
    return found;
}

}  // namespace plume

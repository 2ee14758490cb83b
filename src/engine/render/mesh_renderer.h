#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace plume {

class Fields;

/// Draws a mesh at its node's placement. Material i draws sub-mesh i; a material beyond the last
/// sub-mesh draws the whole mesh once more, as an outline does. Drawn by the cameras whose mask
/// has the node's layer.
class MeshRenderer final : public Component {
public:
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    const std::shared_ptr<const Mesh>& GetMesh() const { return m_mesh; }

    /// The materials that it draws with: those given, or else one for each sub-mesh of the mesh,
    /// made from its look and shared by all the renderers of that mesh.
    std::vector<std::shared_ptr<Material>> Materials() const;
    /// Empty goes back to the mesh's own.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// Among the renderers and canvases of its camera, higher orders draw later. Renderers of one
    /// order draw opaque ones first, then the transparent ones from the back.
    int sortingOrder = 0;
    bool castsShadows = true;
    bool receivesShadows = true;

    /// The box around the mesh in the world; none without a mesh.
    std::optional<Bounds> WorldBounds() const;

    void Describe(Fields& fields) override;

    /// Every enabled renderer, oldest first.
    static std::span<MeshRenderer* const> AllEnabled();

    // What the renderer reads.

    /// The materials that it draws with, without copying them.
    std::span<const std::shared_ptr<Material>> DrawnMaterials() const;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    std::shared_ptr<const Mesh> m_mesh;
    std::vector<std::shared_ptr<Material>> m_materials;
};

}  // namespace plume

/*
 * Keeps a process-wide list of the enabled mesh renderers and answers what each one draws with and
 * where it stands. Enabling and disabling edit the list that AllEnabled exposes. A renderer's own
 * materials take precedence over those of its mesh.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <array>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

std::vector<MeshRenderer*>& Living() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

}  // namespace

// The span views the live list, so enabling or disabling a renderer while walking it invalidates
// the walk.
std::span<MeshRenderer* const> MeshRenderer::AllEnabled() {
    return Living();
}

void MeshRenderer::Enabled() {
    Living().push_back(this);
}

void MeshRenderer::Disabled() {
    std::erase(Living(), this);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    m_mesh = std::move(mesh);
}

std::vector<std::shared_ptr<Material>> MeshRenderer::Materials() const {
    const std::span<const std::shared_ptr<Material>> drawn = DrawnMaterials();
    return {drawn.begin(), drawn.end()};
}

// Nulls are dropped and later materials move up: {A, null, B} draws sub-mesh 1 with B.
void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    std::erase(materials, nullptr);
    m_materials = std::move(materials);
}

std::span<const std::shared_ptr<Material>> MeshRenderer::DrawnMaterials() const {
    if (!m_materials.empty() || !m_mesh) return m_materials;
    return m_mesh->Materials();
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
    if (!m_mesh) return std::nullopt;
    const Bounds local = m_mesh->Data().bounds;
    const Mat4& matrix = GetNode().WorldMatrix();
    // The box around the moved box: each axis of the matrix adds its extent.
    const Vec3 center = Vec3(matrix * Vec4(local.Center(), 1));
    const Vec3 half = local.Size() * 0.5F;
    Vec3 extent{0};
    // Absolute values keep the extent positive under rotation: half sizes (1, 2) turned by 90
    // degrees give (2, 1).
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * half[axis];
    return Bounds{center - extent, center + extent};
}

void MeshRenderer::Describe(Fields& fields) {
    fields.Add("mesh", m_mesh);
    // Records the given list, not DrawnMaterials, so the mesh's own materials are not stored as if
    // they were given.
    fields.Add("materials", m_materials);
    fields.Add("sortingOrder", sortingOrder);
    fields.Add("castsShadows", castsShadows);
    fields.Add("receivesShadows", receivesShadows);
}

}  // namespace plume

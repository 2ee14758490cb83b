/*
 * Generates the mesh of a box with rounded edges and hands it to the node's mesh renderer, adding
 * one if the node has none. The mesh is built on creation and again whenever the size changes.
 * Each of the six faces becomes its own grid of points, which are pulled from the sharp box onto
 * the rounded surface, so that neighbouring faces meet along the curve.
 */
#include "gameplay/board/rounded_slab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

/// Steps across each rounded edge: enough for a smooth edge in the light.
constexpr int kEdgeSteps = 4;

// Red goes in the highest byte and alpha in the lowest: (1, 0.5, 0, 1) becomes 0xFF8000FF.
std::uint32_t Pack(const Color& color) {
    const auto byte = [](float part) {
        return static_cast<std::uint32_t>(std::lround(Clamp01(part) * 255));
    };
    return byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
}

/// Places along one axis of a face, from -half to half, dense where the edges round.
std::vector<float> Samples(float half, float radius) {
    std::vector<float> at;
    // Half 2 and radius 0.4 give -2, -1.9, -1.8, -1.7, -1.6, then 1.6 up to 2: ten places, with
    // one wide step over the flat middle.
    const float inner = half - radius;
    for (int k = 0; k <= kEdgeSteps; ++k)
        at.push_back(-half + radius * static_cast<float>(k) / kEdgeSteps);
    for (int k = 0; k <= kEdgeSteps; ++k)
        at.push_back(inner + radius * static_cast<float>(k) / kEdgeSteps);
    return at;
}

}  // namespace

void RoundedSlab::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("size", m_size);
    fields.Add("radius", m_radius);
    fields.Add("color", m_color);
    fields.Add("topColor", m_topColor);
    fields.Add("gloss", m_gloss);
    fields.Add("smoothness", m_smoothness);
}

void RoundedSlab::Created() {
    Build();
}

void RoundedSlab::SetSize(Vec3 size) {
    // An unchanged size skips the rebuild, which would create a whole new mesh.
    if (size == m_size) return;
    m_size = size;
    Build();
}

void RoundedSlab::Build() {
    const Vec3 half = m_size * 0.5F;
    // A radius above the smallest half extent would make the inner box negative and its clamp
    // limits cross. A slab 0.2 thick is held to 0.1.
    const float radius = std::clamp(m_radius, 0.F, std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - Vec3(radius);
    const std::uint32_t side = Pack(m_color);
    const std::uint32_t top = Pack(m_topColor);

    MeshData mesh;
    // Each face by its outward normal and two axes whose cross product is that normal.
    const std::array<std::array<Vec3, 3>, 6> faces{{{kRight, kUp, kForward},
                                                    {-kRight, kForward, kUp},
                                                    {kUp, kForward, kRight},
                                                    {-kUp, kRight, kForward},
                                                    {kForward, kRight, kUp},
                                                    {-kForward, kUp, kRight}}};
    for (const auto& [normal, u, v] : faces) {
        // The axis has a single non-zero part, so the dot product picks out the half extent along
        // it.
        const float halfU = glm::dot(glm::abs(u), half);
        const float halfV = glm::dot(glm::abs(v), half);
        const std::vector<float> alongU = Samples(halfU, radius);
        const std::vector<float> alongV = Samples(halfV, radius);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const float b : alongV) {
            for (const float a : alongU) {
                const Vec3 onBox = normal * half + u * a + v * b;
                // The nearest point of the inner box is the centre of the rounding. With half (2,
                // 1, 2) and radius 0.4, the edge point (2, 1, 0) has its core at (1.6, 0.6, 0) and
                // moves to about (1.88, 0.88, 0). Points on the flat part stay where they are.
                const Vec3 core = glm::clamp(onBox, -inner, inner);
                const Vec3 out = onBox - core;
                // With radius 0 the offset has no length and can't be normalized, so the face
                // normal stands in.
                const Vec3 direction = glm::length(out) > 1e-6F ? glm::normalize(out) : normal;
                const Vec3 position = core + direction * radius;
                // At 45 degrees y is about 0.707, so the top colour reaches halfway round the
                // upper edges.
                mesh.vertices.push_back({position, direction, direction.y > 0.7F ? top : side});
            }
        }
        const auto row = static_cast<std::uint32_t>(alongU.size());
        for (std::uint32_t j = 0; j + 1 < alongV.size(); ++j) {
            for (std::uint32_t i = 0; i + 1 < row; ++i) {
                const std::uint32_t a = first + j * row + i;
                // Two triangles for each grid cell, wound from u towards v so that they face along
                // the outward normal.
                mesh.indices.insert(mesh.indices.end(),
                                    {a, a + 1, a + row + 1, a, a + row + 1, a + row});
            }
        }
    }
    mesh.subMeshes = {
        {0, static_cast<std::uint32_t>(mesh.indices.size()), {kWhite, m_gloss, m_smoothness}}};
    mesh.bounds = BoundsOf(mesh.vertices);

    Ref<MeshRenderer> renderer = GetNode().GetComponent<MeshRenderer>();
    if (!renderer) renderer = GetNode().AddComponent<MeshRenderer>();
    renderer->SetMesh(std::make_shared<Mesh>(std::move(mesh), GetNode().Name()));
}

}  // namespace plume

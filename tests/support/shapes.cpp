/*
 * Builds a rounded box by laying a grid over each face of a cube, scaling it to the box and moving
 * each point onto the rounded surface. The direction that places a point is also its normal, so
 * shading stays smooth where faces meet, although each face has vertices of its own.
 */
#include "support/shapes.h"

#include <array>
#include <cmath>

#include "engine/render/mesh_data.h"

namespace plume {

std::shared_ptr<Mesh> RoundedBox(Vec3 size, float radius, std::uint32_t color, std::uint32_t band,
                                 int cells) {
    MeshData mesh;
    const Vec3 half = size * 0.5F;
    // The box shrunk by the radius on each side; the surface lies exactly one radius away from it.
    // A radius above half the smallest side would turn this negative and cross the bounds of the
    // clamp below.
    const Vec3 inner = half - Vec3(radius);
    // Each face by its outward normal and two axes whose cross product is that normal.
    const std::array<std::array<Vec3, 3>, 6> faces{{{kRight, kUp, kForward},
                                                    {-kRight, kForward, kUp},
                                                    {kUp, kForward, kRight},
                                                    {-kUp, kRight, kForward},
                                                    {kForward, kRight, kUp},
                                                    {-kForward, kUp, kRight}}};
    for (const auto& [normal, u, v] : faces) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int j = 0; j <= cells; ++j) {
            for (int i = 0; i <= cells; ++i) {
                // Maps grid steps to -1..1: with 7 cells, step 0 gives -1 and step 7 gives 1.
                const Vec2 at = Vec2(i, j) / static_cast<float>(cells) * 2.0F - 1.0F;
                const Vec3 onCube = (normal + u * at.x + v * at.y) * half;
                const Vec3 core = glm::clamp(onCube, -inner, inner);
                const Vec3 out = onCube - core;
                // With a radius of zero the point lies on the core and has no direction outwards,
                // so the face's normal serves instead.
                const Vec3 direction = glm::length(out) > 1e-6F ? glm::normalize(out) : normal;
                const Vec3 position = core + direction * radius;
                // For a height of 2 this is |y| < 0.24, a band 0.48 high.
                const bool striped = std::abs(position.y) < size.y * 0.12F;
                mesh.vertices.push_back({position, direction, striped ? band : color});
            }
        }
        const auto row = static_cast<std::uint32_t>(cells + 1);
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j) {
            for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i) {
                const std::uint32_t a = first + j * row + i;
                // Both triangles wind the way u turns towards v, which agrees with the outward
                // normal. With 7 cells a row has 8 vertices, so the first square gives 0, 1, 9 and
                // 0, 9, 8.
                mesh.indices.insert(mesh.indices.end(),
                                    {a, a + 1, a + row + 1, a, a + row + 1, a + row});
            }
        }
    }
    mesh.subMeshes = {{0, static_cast<std::uint32_t>(mesh.indices.size()), {kWhite, 0.5F, 0.7F}}};
    mesh.bounds = BoundsOf(mesh.vertices);
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace plume

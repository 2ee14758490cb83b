#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace plume {

/// One corner of a triangle.
struct MeshVertex {
    Vec3 position{0};
    /// Length 1, pointing out of the surface. A crisp edge has a vertex on each side of it.
    Vec3 normal = kUp;
    /// 0xRRGGBBAA in sRGB, multiplied with the colour of the vertex's sub-mesh.
    std::uint32_t color = 0xFFFFFFFF;

    friend bool operator==(const MeshVertex&, const MeshVertex&) = default;
};

/// How a sub-mesh looks unless its renderer is given other materials.
struct SurfaceLook {
    /// Multiplies the vertex colours.
    Color color = kWhite;
    /// The strength of the highlight, from 0 (matt) to 1 (lacquer).
    float gloss = 0.4F;
    /// From 0 (a wide, soft highlight) to 1 (a small, sharp one).
    float smoothness = 0.6F;

    friend bool operator==(const SurfaceLook&, const SurfaceLook&) = default;
};

/// A run of the index list drawn with one material.
struct SubMesh {
    /// Positions in `MeshData::indices`; a multiple of 3.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    SurfaceLook look;

    friend bool operator==(const SubMesh&, const SubMesh&) = default;
};

/// An upright box, in the mesh's own space.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5F; }
    Vec3 Size() const { return max - min; }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// A model on the CPU side, as the baker writes it, the renderer draws it and physics collides it.
///
/// Triangles list three indices each. Front faces wind so that (b - a) x (c - a) points out of
/// the surface, which on the screen is clockwise. Units are those of the world.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Together they cover `indices` in order, without gaps.
    std::vector<SubMesh> subMeshes;
    /// Of all the vertices.
    Bounds bounds;
    /// The corners of the convex hull, for the physics; it needs no faces.
    std::vector<Vec3> hull;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    friend bool operator==(const MeshData&, const MeshData&) = default;
};

/// The box around the points; a zero box at the origin for none.
Bounds BoundsOf(const std::vector<MeshVertex>& vertices);

/// Throws `DataError` naming `what` if the indices, sub-meshes or normals are not as above.
void CheckMeshData(const MeshData& mesh, std::string_view what);

// The file (".mesh"), little-endian, with no padding:
//
//     "PLMESH" and the version as u16, now 1
//     u32 vertex count, u32 index count, u32 sub-mesh count, u32 hull point count
//     6 f32: the bounds' min and max
//     vertices: 3 f32 position, 3 i16 normal (x 32767), u32 colour
//     indices: u16 each if there are at most 65536 vertices, else u32
//     sub-meshes: u32 first index, u32 index count, 4 f32 colour, f32 gloss, f32 smoothness
//     hull: 3 f32 each
//
// A reader refuses a newer version; a new version adds its fields at the end of their record.

std::string WriteMeshData(const MeshData& mesh);
/// Throws `DataError` naming `what` if the bytes are damaged, short, or of a newer version.
MeshData ReadMeshData(std::string_view bytes, std::string_view what);

}  // namespace plume

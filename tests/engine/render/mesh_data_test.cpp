/*
 * Writes meshes to bytes and reads them back, then spoils either the bytes or the mesh and expects
 * a DataError. One valid square serves as the start, and each refusal changes a fresh copy of it,
 * so that a single fault is tried at a time.
 */
#include "engine/render/mesh_data.h"

#include <gtest/gtest.h>

#include "engine/core/failure.h"

namespace plume {
namespace {

/// A square of two triangles in two sub-meshes, with a hull.
MeshData Square() {
    MeshData mesh;
    mesh.vertices = {{{0, 0, 0}, {0, 0, -1}, 0xFF0000FF},
                     {{0, 1, 0}, {0, 0, -1}, 0x00FF00FF},
                     {{1, 1, 0}, glm::normalize(Vec3{0.1F, 0.2F, -1}), 0x0000FFFF},
                     {{1, 0, 0}, {0, 0, -1}, 0xFFFFFF80}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    // Each sub-mesh gives its first index, its count and its look. The ranges 0 to 2 and 3 to 5
    // take up the six indices with no gap.
    mesh.subMeshes = {{0, 3, {Color::FromHex(0xFF8800), 0.9F, 0.2F}}, {3, 3, {}}};
    mesh.bounds = BoundsOf(mesh.vertices);
    mesh.hull = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    return mesh;
}

TEST(MeshData, SurvivesWritingAndReading) {
    const MeshData original = Square();
    const MeshData read = ReadMeshData(WriteMeshData(original), "square");
    ASSERT_EQ(read.vertices.size(), original.vertices.size());
    for (std::size_t i = 0; i < read.vertices.size(); ++i) {
        EXPECT_EQ(read.vertices[i].position, original.vertices[i].position);
        EXPECT_EQ(read.vertices[i].color, original.vertices[i].color);
        // Normals are stored in 16 bits a part.
        EXPECT_NEAR(glm::distance(read.vertices[i].normal, original.vertices[i].normal), 0, 1e-4);
    }
    EXPECT_EQ(read.indices, original.indices);
    EXPECT_EQ(read.subMeshes, original.subMeshes);
    EXPECT_EQ(read.bounds, (Bounds{{0, 0, 0}, {1, 1, 0}}));
    EXPECT_EQ(read.hull, original.hull);
}

TEST(MeshData, WideIndicesForLargeMeshes) {
    MeshData mesh;
    mesh.vertices.resize(70000);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        mesh.vertices[i].position = {static_cast<float>(i), 0, 0};
    }
    // Both large indices need more than 16 bits: cut short, 65536 would read as 0 and 69999 as
    // 4463.
    mesh.indices = {0, 69999, 65536};
    mesh.subMeshes = {{0, 3, {}}};
    EXPECT_EQ(ReadMeshData(WriteMeshData(mesh), "wide").indices, mesh.indices);
}

TEST(MeshData, RefusesDamage) {
    const std::string good = WriteMeshData(Square());
    const auto refuses = [](std::string bytes) {
        EXPECT_THROW(ReadMeshData(bytes, "damaged"), DataError);
    };
    refuses("");
    refuses(good.substr(0, good.size() - 1));
    // Bytes left over at the end are refused just as missing ones are.
    refuses(good + "x");
    refuses("PLMASH" + good.substr(6));

    std::string newer = good;
    // Byte 6 comes right after the six letters at the start; nothing else is changed.
    newer[6] = 2;
    refuses(newer);

    // A vertex count of four billion must not be believed before the bytes are there.
    std::string huge = good;
    huge[8] = huge[9] = huge[10] = huge[11] = '\xFF';
    refuses(huge);

    std::string badIndex = good;
    // Comes to 144; the last term is the square's four vertices at 24 bytes each, after which the
    // indices begin.
    const std::size_t firstIndexAt = 8 + 16 + 24 + 4 * 24;
    // The first index was 0 and becomes 9, while four vertices allow only 0 to 3.
    badIndex[firstIndexAt] = 9;
    refuses(badIndex);
}

TEST(MeshData, RefusesToWriteWhatCannotBeRead) {
    MeshData gap = Square();
    // Index 3 now belongs to no sub-mesh, and the second range, 4 + 3 = 7, runs past the six
    // indices.
    gap.subMeshes[1].firstIndex = 4;
    EXPECT_THROW(WriteMeshData(gap), DataError);

    MeshData flat = Square();
    // A normal of length zero points nowhere and cannot be brought to unit length.
    flat.vertices[0].normal = {0, 0, 0};
    EXPECT_THROW(WriteMeshData(flat), DataError);

    MeshData partial = Square();
    // Seven indices are not a whole number of triangles, and the sub-meshes end at six.
    partial.indices.push_back(1);
    EXPECT_THROW(WriteMeshData(partial), DataError);
}

}  // namespace
}  // namespace plume

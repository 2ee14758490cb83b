/*
 * Packs meshes into a compact binary form, unpacks them, and checks them against the rules that
 * both directions rely on. The layout is a magic text, a version, four counts, the bounds, then
 * vertices, indices, sub-meshes and hull points. Writer and reader walk it in the same order with
 * nothing in the file to mark the parts, so a change to one needs its match in the other and in
 * the byte sizes below. Writing checks the mesh before packing, reading after unpacking.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/core.h>

#include "engine/core/failure.h"

namespace plume {

namespace {

static_assert(std::endian::native == std::endian::little, "the mesh file is little-endian");

constexpr std::string_view kMagic = "PLMESH";
constexpr std::uint16_t kVersion = 1;
constexpr float kNormalScale = 32767;
/// A normal whose length is this far from 1 is damaged, not rounded.
constexpr float kNormalTolerance = 0.01F;
constexpr std::uint64_t kPointBytes = 3 * sizeof(float);
constexpr std::uint64_t kBoundsBytes = 2 * kPointBytes;
// Added up field by field, 12 + 6 + 4 = 22, because the file has no padding and packs normals;
// `sizeof(MeshVertex)` would not do.
constexpr std::uint64_t kVertexBytes =
    kPointBytes + 3 * sizeof(std::int16_t) + sizeof(std::uint32_t);
// Two indices and six floats, 32 bytes; it must grow with any field added to the look in the file.
constexpr std::uint64_t kSubMeshBytes = 2 * sizeof(std::uint32_t) + 6 * sizeof(float);

class Writer {
public:
    // The argument's type decides how many bytes go out, which is why callers cast counts and
    // narrow indices before they pass them.
    template <class T>
    void Put(T value) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        m_bytes.append(bytes, sizeof(T));
    }
    // Chosen over the template for a `Vec3`, so that exactly three floats are written in a fixed
    // order.
    void Put(Vec3 v) {
        Put(v.x);
        Put(v.y);
        Put(v.z);
    }
    void PutText(std::string_view text) { m_bytes.append(text); }

    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

// Walks the bytes with one position, which moves on only after `Need` has found enough of them
// left. It keeps views, so the bytes and the name must outlive it.
class Reader {
public:
    Reader(std::string_view bytes, std::string_view what) : m_bytes(bytes), m_what(what) {}

    template <class T>
    T Get() {
        Need(sizeof(T));
        T value;
        // Copied rather than read through a pointer: with 22 bytes a vertex, a float can start at
        // an address that is not a multiple of 4.
        std::memcpy(&value, m_bytes.data() + m_at, sizeof(T));
        m_at += sizeof(T);
        return value;
    }
    Vec3 GetVec3() {
        // Separate statements fix the order of the reads; as arguments of an ordinary function
        // call they could happen in any order.
        const float x = Get<float>();
        const float y = Get<float>();
        const float z = Get<float>();
        return {x, y, z};
    }
    std::string_view GetText(std::size_t length) {
        Need(length);
        const std::string_view text = m_bytes.substr(m_at, length);
        m_at += length;
        return text;
    }
    std::size_t Remaining() const { return m_bytes.size() - m_at; }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw DataError(fmt::format("{}: {}, at byte {}", m_what, problem, m_at));
    }

private:
    void Need(std::size_t length) const {
        // `m_at` never passes the size, so the subtraction cannot wrap, as the sum `m_at + length`
        // could for a huge length.
        if (m_bytes.size() - m_at < length) Fail("the file ends too early");
    }

    std::string_view m_bytes;
    std::string_view m_what;
    std::size_t m_at = 0;
};

std::int16_t PackNormal(float part) {
    // The clamp matters because the check lets a normal be slightly too long: 1.005 would scale to
    // 32931, beyond 16 bits. With it 1 becomes 32767, -1 becomes -32767 and 0.5 becomes 16384.
    return static_cast<std::int16_t>(std::lround(std::clamp(part, -1.0F, 1.0F) * kNormalScale));
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Bounds BoundsOf(const std::vector<MeshVertex>& vertices) {
    if (vertices.empty()) return {};
    // Starts at the first vertex, since a box started at zero would always take in the origin.
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

void CheckMeshData(const MeshData& mesh, std::string_view what) {
    const auto fail = [&](std::string_view problem) {
        throw DataError(fmt::format("{}: {}", what, problem));
    };
    if (mesh.indices.size() % 3 != 0) fail("the index count is not a multiple of 3");
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        if (mesh.indices[i] >= mesh.vertices.size()) {
            fail(fmt::format("index {} names vertex {} of {}", i, mesh.indices[i],
                             mesh.vertices.size()));
        }
    }
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& vertex = mesh.vertices[i];
        // Finiteness is tested first because a comparison with NaN is false, so the length test
        // alone would let such a normal pass.
        if (!IsFinite(vertex.position) || !IsFinite(vertex.normal) ||
            std::abs(glm::length(vertex.normal) - 1) > kNormalTolerance) {
            fail(fmt::format("vertex {} has no proper position or normal", i));
        }
    }
    // The sub-meshes must tile the indices without gap or overlap: with 6 and 3 indices they start
    // at 0 and 6, and the sum ends at 9. It follows that a mesh with indices needs at least one
    // sub-mesh.
    std::uint64_t covered = 0;
    for (std::size_t i = 0; i < mesh.subMeshes.size(); ++i) {
        const SubMesh& sub = mesh.subMeshes[i];
        if (sub.firstIndex != covered || sub.indexCount % 3 != 0) {
            fail(fmt::format("sub-mesh {} does not follow the one before it", i));
        }
        covered += sub.indexCount;
    }
    if (covered != mesh.indices.size()) fail("the sub-meshes do not cover the indices");
    for (const Vec3& point : mesh.hull) {
        if (!IsFinite(point)) fail("a hull point is not a number");
    }
}

std::string WriteMeshData(const MeshData& mesh) {
    // Comes before any packing, so a broken mesh yields no bytes, and every index is known to lie
    // below the vertex count when it is narrowed further down.
    CheckMeshData(mesh, "a mesh being written");
    Writer out;
    out.PutText(kMagic);
    out.Put(kVersion);
    out.Put(static_cast<std::uint32_t>(mesh.vertices.size()));
    out.Put(static_cast<std::uint32_t>(mesh.indices.size()));
    out.Put(static_cast<std::uint32_t>(mesh.subMeshes.size()));
    out.Put(static_cast<std::uint32_t>(mesh.hull.size()));
    out.Put(mesh.bounds.min);
    out.Put(mesh.bounds.max);
    for (const MeshVertex& vertex : mesh.vertices) {
        out.Put(vertex.position);
        out.Put(PackNormal(vertex.normal.x));
        out.Put(PackNormal(vertex.normal.y));
        out.Put(PackNormal(vertex.normal.z));
        out.Put(vertex.color);
    }
    // With 65536 vertices the highest index is 65535, which still fits 16 bits. The width is not
    // stored: the reader derives it from the vertex count by the same test, so both limits must
    // change together.
    const bool narrow = mesh.vertices.size() <= 65536;
    for (const std::uint32_t index : mesh.indices) {
        if (narrow) {
            out.Put(static_cast<std::uint16_t>(index));
        } else {
            out.Put(index);
        }
    }
    for (const SubMesh& sub : mesh.subMeshes) {
        out.Put(sub.firstIndex);
        out.Put(sub.indexCount);
        out.Put(sub.look.color.r);
        out.Put(sub.look.color.g);
        out.Put(sub.look.color.b);
        out.Put(sub.look.color.a);
        out.Put(sub.look.gloss);
        out.Put(sub.look.smoothness);
    }
    for (const Vec3& point : mesh.hull) out.Put(point);
    return out.Take();
}

MeshData ReadMeshData(std::string_view bytes, std::string_view what) {
    Reader in(bytes, what);
    if (in.GetText(kMagic.size()) != kMagic) in.Fail("this is not a mesh file");
    const auto version = in.Get<std::uint16_t>();
    if (version > kVersion) {
        in.Fail(fmt::format("version {} is newer than this program's {}", version, kVersion));
    }

    // Widened to 64 bits so that the products below cannot wrap. One triangle with 3 vertices, 3
    // narrow indices, 1 sub-mesh and no hull calls for 24 + 66 + 6 + 32 = 128 bytes.
    const std::uint64_t vertexCount = in.Get<std::uint32_t>();
    const std::uint64_t indexCount = in.Get<std::uint32_t>();
    const std::uint64_t subMeshCount = in.Get<std::uint32_t>();
    const std::uint64_t hullCount = in.Get<std::uint32_t>();
    const bool narrow = vertexCount <= 65536;
    // Checked before anything is allocated, so that a damaged count cannot ask for gigabytes.
    const std::uint64_t expected = kBoundsBytes + vertexCount * kVertexBytes +
                                   indexCount * (narrow ? 2 : 4) + subMeshCount * kSubMeshBytes +
                                   hullCount * kPointBytes;
    // An exact match is asked for, so surplus bytes at the end are refused as well as missing
    // ones.
    if (in.Remaining() != expected) {
        in.Fail(fmt::format("{} bytes follow the counts, where they call for {}", in.Remaining(),
                            expected));
    }

    MeshData mesh;
    mesh.vertices.resize(vertexCount);
    mesh.indices.resize(indexCount);
    mesh.subMeshes.resize(subMeshCount);
    mesh.hull.resize(hullCount);
    mesh.bounds.min = in.GetVec3();
    mesh.bounds.max = in.GetVec3();
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.position = in.GetVec3();
        Vec3 normal;
        normal.x = static_cast<float>(in.Get<std::int16_t>()) / kNormalScale;
        normal.y = static_cast<float>(in.Get<std::int16_t>()) / kNormalScale;
        normal.z = static_cast<float>(in.Get<std::int16_t>()) / kNormalScale;
        const float length = glm::length(normal);
        // Rounding to 16 bits leaves the length slightly off 1, which this restores. A zero normal
        // stays as it is, to avoid dividing by zero, and the check at the end then refuses it.
        vertex.normal = length > 0 ? normal / length : normal;
        vertex.color = in.Get<std::uint32_t>();
    }
    for (std::uint32_t& index : mesh.indices) {
        index = narrow ? in.Get<std::uint16_t>() : in.Get<std::uint32_t>();
    }
    for (SubMesh& sub : mesh.subMeshes) {
        sub.firstIndex = in.Get<std::uint32_t>();
        sub.indexCount = in.Get<std::uint32_t>();
        sub.look.color.r = in.Get<float>();
        sub.look.color.g = in.Get<float>();
        sub.look.color.b = in.Get<float>();
        sub.look.color.a = in.Get<float>();
        sub.look.gloss = in.Get<float>();
        sub.look.smoothness = in.Get<float>();
    }
    for (Vec3& point : mesh.hull) point = in.GetVec3();
    // The right number of bytes says nothing of their values, so indices, positions and sub-mesh
    // ranges are checked before the mesh is handed out.
    CheckMeshData(mesh, what);
    return mesh;
}

}  // namespace plume

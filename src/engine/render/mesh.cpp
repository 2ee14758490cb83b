/*
 * Loads a mesh from its file, refuses data that `CheckMeshData` rejects, and makes the materials
 * when they are first asked for.
 */
#include "engine/render/mesh.h"

#include "engine/content/content_source.h"

namespace plume {

std::shared_ptr<Mesh> Mesh::Read(const ContentSource& source, const std::string& path) {
    const std::string file = path + ".mesh";
    const std::optional<std::string> bytes = source.Read(file);
    if (!bytes) return nullptr;
    return std::make_shared<Mesh>(ReadMeshData(*bytes, file), file);
}

Mesh::Mesh(MeshData data, std::string_view name) : m_data(std::move(data)) {
    CheckMeshData(m_data, name);
}

Mesh::~Mesh() = default;

std::span<const std::shared_ptr<Material>> Mesh::Materials() const {
    // Filled once and then kept, so later callers get the same material objects and a change to
    // one shows for all who share it.
    if (m_materials.empty()) {
        for (const SubMesh& sub : m_data.subMeshes) {
            m_materials.push_back(std::make_shared<Material>(sub.look));
        }
    }
    return m_materials;
}

std::size_t Mesh::ByteSize() const {
    const std::size_t cpu = m_data.vertices.size() * sizeof(MeshVertex) +
                            m_data.indices.size() * sizeof(std::uint32_t) +
                            m_data.hull.size() * sizeof(Vec3);
    // Counts the uploaded copy as equal in size to the one in memory; the materials are left out.
    return m_gpu ? cpu * 2 : cpu;
}

}  // namespace plume

#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/content/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace plume {

class ContentSource;

/// A model that renderers draw and physics collides: `MeshData` that many may share. The
/// renderer uploads it when it first draws it.
class Mesh final : public Resource {
public:
    static constexpr std::string_view kTypeName = "Mesh";
    /// Reads `path` + ".mesh".
    static std::shared_ptr<Mesh> Read(const ContentSource& source, const std::string& path);

    /// Throws `DataError` naming the mesh if the data breaks the rules of `MeshData`.
    explicit Mesh(MeshData data, std::string_view name = "a mesh");
    ~Mesh() override;

    const MeshData& Data() const { return m_data; }
    /// A material made from each sub-mesh's look, shared by whoever draws the mesh as it is.
    std::span<const std::shared_ptr<Material>> Materials() const;

    std::string_view TypeName() const override { return kTypeName; }
    std::size_t ByteSize() const override;

    /// Whatever the renderer keeps on the graphics card for it.
    struct GpuCopy;
    GpuCopy* Gpu() const { return m_gpu.get(); }
    void SetGpu(std::shared_ptr<GpuCopy> copy) const { m_gpu = std::move(copy); }

private:
    MeshData m_data;
    mutable std::vector<std::shared_ptr<Material>> m_materials;
    mutable std::shared_ptr<GpuCopy> m_gpu;
};

}  // namespace plume

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/resources.h"
#include "engine/core/math.h"
#include "engine/render/mesh_data.h"

namespace plume {

class ContentSource;

/// How a material turns light into colour.
enum class Shading {
    /// The key light, the sky's light, a glossy highlight and shadows.
    Lit,
    /// Its colour alone.
    Unlit,
    /// An even band of its colour around the outside of the shape, `outlineWidth` wide on the
    /// screen: the highlight of what is being pressed. It goes after a shape's own materials.
    Outline,
};

/// How a renderer draws one sub-mesh. Materials are shared: a renderer's are its mesh's unless it
/// is given others, so copy one before changing it for a single renderer. Changes show in the
/// next frame.
class Material final : public Resource {
public:
    static constexpr std::string_view kTypeName = "Material";
    /// Reads `path` + ".material", a JSON object of the fields below ("shading" by name).
    static std::shared_ptr<Material> Read(const ContentSource& source, const std::string& path);

    Material() = default;
    explicit Material(const SurfaceLook& look);

    Shading shading = Shading::Lit;
    /// Multiplies the vertex colours; an alpha below 1 blends the shape over what lies behind.
    Color color = kWhite;
    /// The strength of the highlight, from 0 to 1.
    float gloss = 0.4F;
    /// From 0 (a wide, soft highlight) to 1 (a small, sharp one).
    float smoothness = 0.6F;
    /// In screen pixels, for `Shading::Outline`.
    float outlineWidth = 6;

    bool IsTransparent() const { return color.a < 1; }

    std::string_view TypeName() const override { return kTypeName; }
    std::size_t ByteSize() const override { return sizeof(Material); }
};

}  // namespace plume

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/math.h"
#include "engine/render/mesh_data.h"

namespace plume {

class ContentSource;
class Shader;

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

    /// The program that it draws with, where it is not the one that `shading` chooses: a flat
    /// graphic's look (`Graphic::SetMaterial`) or a camera's copy to the screen
    /// (`Camera::postEffect`).
    std::shared_ptr<const Shader> shader;
    /// A material for the shader, found by name; null if there is no shader of that name.
    static std::shared_ptr<Material> WithShader(std::string_view shaderName);

    /// Numbers that the shader reads by name; 0 for a name never set.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    Vec4 GetVector(std::string_view name) const;

    std::string_view TypeName() const override { return kTypeName; }
    std::size_t ByteSize() const override { return sizeof(Material); }

private:
    std::vector<std::pair<std::string, Vec4>> m_values;
};

}  // namespace plume

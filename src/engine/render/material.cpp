/*
 * Builds materials from a look, a JSON file or a shader's name, and keeps the numbers set for a
 * shader in a list searched by name. Reading starts from a default material and overwrites only
 * the fields that the file names. A missing file or shader gives null, while a file with wrong
 * contents throws `DataError`.
 */
#include "engine/render/material.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/content_source.h"
#include "engine/core/failure.h"
#include "engine/core/json.h"
#include "engine/render/shader.h"

namespace plume {

namespace {

// In the order of the enumerators of `Shading`, because the index of the name found is cast to
// one: "Outline" at 2 becomes `Shading::Outline`.
constexpr std::string_view kShadingNames[] = {"Lit", "Unlit", "Outline"};

Shading ShadingNamed(const Json& json, std::string_view file) {
    const std::string name = JsonAs<std::string>(json);
    for (std::size_t i = 0; i < std::size(kShadingNames); ++i) {
        if (name == kShadingNames[i]) return static_cast<Shading>(i);
    }
    throw DataError(fmt::format("{}: there is no shading \"{}\"", file, name));
}

}  // namespace

Material::Material(const SurfaceLook& look)
    : color(look.color), gloss(look.gloss), smoothness(look.smoothness) {}

std::shared_ptr<Material> Material::Read(const ContentSource& source, const std::string& path) {
    const std::string file = path + ".material";
    const std::optional<std::string> text = source.Read(file);
    if (!text) return nullptr;
    const Json json = ParseJsonFile(*text, file);
    if (!json.is_object()) throw DataError(fmt::format("{}: a material is an object", file));
    auto material = std::make_shared<Material>();
    for (const auto& [key, value] : json.items()) {
        // An error from any field, an unknown key included, is caught and thrown again with the
        // file and the key in front, so the messages inside need not name them.
        try {
            if (key == "shading") {
                material->shading = ShadingNamed(value, file);
            } else if (key == "color") {
                ReadJson(value, material->color);
            } else if (key == "gloss") {
                ReadJson(value, material->gloss);
            } else if (key == "smoothness") {
                ReadJson(value, material->smoothness);
            } else if (key == "outlineWidth") {
                ReadJson(value, material->outlineWidth);
            } else {
                throw DataError("no material has this field");
            }
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}, \"{}\": {}", file, key, error.what()));
        }
    }
    return material;
}

std::shared_ptr<Material> Material::WithShader(std::string_view shaderName) {
    std::shared_ptr<const Shader> found = Shader::Find(shaderName);
    if (!found) return nullptr;
    auto material = std::make_shared<Material>();
    // Asked before the next line moves `found` away and leaves it null.
    material->shading = found->Kind() == ShaderKind::Lit ? Shading::Lit : Shading::Unlit;
    material->shader = std::move(found);
    return material;
}

void Material::SetFloat(std::string_view name, float value) {
    // The number lies in x and the rest become 0, so this also wipes y, z and w of a vector set
    // under the same name.
    SetVector(name, Vec4(value, 0, 0, 0));
}

float Material::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    // Replacing a stored value keeps each name in the list once, so the first match in `GetVector`
    // is the only one.
    for (auto& [key, stored] : m_values) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    m_values.emplace_back(std::string(name), value);
}

Vec4 Material::GetVector(std::string_view name) const {
    for (const auto& [key, stored] : m_values) {
        if (key == name) return stored;
    }
    return Vec4(0);
}

}  // namespace plume

/*
 * Looks up shaders by name in a fixed table; the first call builds one shared object per row, and
 * later calls hand out those same objects.
 */
#include "engine/render/shader.h"

#include <array>
#include <utility>

namespace plume {

namespace {

// Two names may share a kind, as both grey ones do, yet each row becomes a Shader of its own that
// keeps its name.
constexpr std::array<std::pair<std::string_view, ShaderKind>, 8> kShaders{{
    {"Standard", ShaderKind::Lit},
    {"Unlit/Color", ShaderKind::Unlit},
    {"UI/Default", ShaderKind::Ui},
    {"UI/Default_Grey", ShaderKind::UiGrey},
    {"Unlit/UIGrayScale", ShaderKind::UiGrey},
    {"Custom/UISimpleBlurEffect", ShaderKind::UiBlur},
    // The renderer keeps a camera's picture premultiplied, which is what flat graphics draw.
    {"Framework/Kord/Obj3D2UI", ShaderKind::Ui},
    {"Game/UI/Effect/Wave", ShaderKind::Wave},
}};

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    // Built once, even with several threads calling. Row i here belongs to row i of kShaders,
    // which the search below relies on.
    static const std::array<std::shared_ptr<const Shader>, kShaders.size()> shaders = [] {
        std::array<std::shared_ptr<const Shader>, kShaders.size()> made;
        for (std::size_t i = 0; i < kShaders.size(); ++i) {
            made[i] =
                std::make_shared<const Shader>(std::string(kShaders[i].first), kShaders[i].second);
        }
        return made;
    }();
    for (std::size_t i = 0; i < kShaders.size(); ++i) {
        if (kShaders[i].first == name) return shaders[i];
    }
    return nullptr;
}

}  // namespace plume

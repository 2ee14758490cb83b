#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Material;

/// Switches one graphic between its own material and a grey copy of it, as a locked button is
/// shown. The copies are shared: every graphic of one material gets the same grey one, made the
/// first time it is asked for and kept for the run.
class CUIGrey final : public Component {
public:
    static constexpr std::string_view kTypeName = "CUIGrey";
    /// The shader of the grey copies.
    static constexpr std::string_view kGreyShaderName = "UI/Default_Grey";

    /// Remembers the graphic and the material it has now.
    void Init(const Ref<Graphic>& g);
    /// The grey copy of the remembered material, or that material again.
    void SetGrey(bool isGrey);

private:
    /// The grey copy of each material, by the material; one for graphics without any.
    static inline std::map<std::weak_ptr<Material>, std::shared_ptr<Material>, std::owner_less<>>
        matMap;

    Ref<Graphic> g;
    std::shared_ptr<Material> mat;
    /// What the graphic drew with while it had no material.
    Effect2D m_effect = Effect2D::Normal;
};

}  // namespace plume

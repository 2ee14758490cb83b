/*
 * Swaps a graphic's material for a shared grey copy and back; `SetGrey` does nothing until `Init`
 * has been given a graphic.
 */
#include "ui/effects/ui_grey.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace plume {

void CUIGrey::Init(const Ref<Graphic>& graphic) {
    g = graphic;
    mat = graphic ? graphic->GetMaterial() : nullptr;
    m_effect = graphic ? graphic->GetEffect() : Effect2D::Normal;
}

void CUIGrey::SetGrey(bool isGrey) {
    if (!g) return;
    if (!isGrey) {
        g->SetMaterial(mat);
        if (!mat) g->SetEffect(m_effect);
        return;
    }
    // A null material is a valid key too, so all graphics without one share a single entry.
    std::shared_ptr<Material>& grey = matMap[mat];
    if (!grey) {
        grey = mat ? std::make_shared<Material>(*mat) : std::make_shared<Material>();
        grey->shader = Shader::Find(kGreyShaderName);
    }
    g->SetMaterial(grey);
}

}  // namespace plume

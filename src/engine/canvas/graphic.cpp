/*
 * Holds the drawing state of a graphic and bumps its revision when a setter meets a new value, so
 * that setting the same colour, tint or effect again causes no redraw. A material acts here
 * through the kind of its shader, which is turned into an effect.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void Graphic::SetColor(const Color& color) {
    if (color == m_color) return;
    m_color = color;
    SetDirty();
}

void Graphic::SetTint(const Color& tint) {
    if (tint == m_tint) return;
    m_tint = tint;
    SetDirty();
}

void Graphic::SetEffect(Effect2D effect) {
    if (effect == m_effect) return;
    m_effect = effect;
    SetDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    // A null material, or one without a shader, counts as plain `Ui` and ends in `Normal`. Any
    // effect set earlier through `SetEffect`, `Additive` included, is replaced.
    const Shader* shader = m_material ? m_material->shader.get() : nullptr;
    const ShaderKind kind = shader ? shader->Kind() : ShaderKind::Ui;
    SetEffect(kind == ShaderKind::UiGrey   ? Effect2D::Grey
              : kind == ShaderKind::UiBlur ? Effect2D::Blur
                                           : Effect2D::Normal);
}

Canvas* Graphic::GetCanvas() const {
    return GetNode().GetComponentInParents<Canvas>().Get();
}

void Graphic::Describe(Fields& fields) {
    fields.Add("color", m_color);
    fields.Add("raycastTarget", m_raycastTarget);
    fields.AddEnum("effect", m_effect, {"Normal", "Grey", "Additive", "Blur"});
}

}  // namespace plume

/*
 * Paints a chosen part of a texture over the node's rectangle, tinted by the graphic's colour; its
 * setters mark it dirty only on a real change.
 */
#include "engine/canvas/raw_image.h"

#include "engine/canvas/graphic_painter.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void RawImage::SetTexture(std::shared_ptr<const Texture> texture) {
    if (texture == m_texture) return;
    m_texture = std::move(texture);
    SetDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
    if (uv == m_uvRect) return;
    m_uvRect = uv;
    SetDirty();
}

void RawImage::SetNativeSize() {
    // The part is in fractions: half the width of a 256 by 128 texture gives 128 by 128.
    if (m_texture) GetNode().SetRectSize(Vec2(m_texture->Size()) * m_uvRect.size);
}

void RawImage::Paint(GraphicPainter& painter) {
    painter.SetTexture(m_texture);
    painter.AddRect(GetNode().LocalRect(), m_uvRect, GetColor() * Tint());
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("texture", m_texture);
    fields.Add("uvRect", m_uvRect);
}

}  // namespace plume

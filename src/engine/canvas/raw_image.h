#pragma once

#include <memory>

#include "engine/canvas/graphic.h"

namespace plume {

class Texture;

/// A whole texture, or a part of it, stretched over a rectangle: a picture made at run time.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<const Texture> texture);
    /// The part of the texture drawn, in fractions of it from its bitmap's upper left corner.
    const Rect& UvRect() const { return m_uvRect; }
    void SetUvRect(const Rect& uv);

    /// Sizes the rectangle to the part's pixels, one a canvas unit.
    void SetNativeSize();

    void Paint(GraphicPainter& painter) override;
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<const Texture> m_texture;
    Rect m_uvRect{{0, 0}, {1, 1}};
};

}  // namespace plume

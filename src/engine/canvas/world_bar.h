#pragma once

#include <memory>

#include "engine/canvas/world_drawing.h"
#include "engine/core/math.h"

namespace plume {

struct Sprite;

/// A bar standing in the 3D scene that fills from the left, such as the combo's time running out
/// over the slot row. Its track and fill are sprites stretched between the left and right edges of
/// their borders, so rounded ends stay round; without sprites they are plain colours. It is
/// centred on its node, in the node's units.
class WorldBar final : public WorldDrawing {
public:
    WorldBar();

    /// From 0 (empty) to 1 (full); clamped.
    float Fill() const { return m_fill; }
    void SetFill(float fill);
    /// The track's size, in the node's units.
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);
    /// The space between the track's edge and the fill, in the node's units.
    void SetInset(float inset);
    void SetTrack(std::shared_ptr<const Sprite> sprite, const Color& color);
    void SetFillLook(std::shared_ptr<const Sprite> sprite, const Color& color);

    void Describe(Fields& fields) override;

protected:
    void Draw(CanvasDrawList& list, const WorldPlane& plane) override;

private:
    float m_fill = 1;
    Vec2 m_size{3, 0.3F};
    float m_inset = 0.04F;
    std::shared_ptr<const Sprite> m_trackSprite;
    Color m_trackColor = Color::FromHex(0x4A2C18);
    std::shared_ptr<const Sprite> m_fillSprite;
    Color m_fillColor = Color::FromHex(0xFFC83A);
};

}  // namespace plume

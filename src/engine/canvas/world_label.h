#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/world_drawing.h"
#include "engine/core/math.h"
#include "engine/text/text_style.h"

namespace plume {

struct TextLayout;

/// A line of text standing in the 3D scene, such as the combo count over the slot row: set by the
/// typesetter at the density at which the camera sees it, so it stays sharp at any distance. Sizes
/// are in the node's units.
class WorldLabel final : public WorldDrawing {
public:
    WorldLabel();

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    /// The em size, in the node's units.
    float FontSize() const { return m_style.size; }
    void SetFontSize(float size);
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    /// A width of 0 draws no outline.
    void SetOutline(const Color& color, float width);
    void SetBold(bool bold);
    /// Which point of the text's box stands at the node, in fractions from its lower left.
    void SetPivot(Vec2 pivot);

    /// The text's size in the node's units, as it is set now.
    Vec2 Size() const;

    void Describe(Fields& fields) override;

protected:
    /// The surface's scale and the glyph atlas: text is set at the pixels it lands on.
    void AddDependencies(ChangeHash& hash) const override;
    bool HasContent() const override { return !m_text.empty(); }
    void Draw(CanvasDrawList& list, const WorldPlane& plane) override;

private:
    std::shared_ptr<const TextLayout> Layout(float pixelsPerUnit) const;

    std::string m_text;
    TextStyle m_style;
    Color m_color = kWhite;
    Color m_outlineColor = kBlack;
    Vec2 m_pivot{0.5F};
};

}  // namespace plume

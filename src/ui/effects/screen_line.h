#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace plume {

class Canvas;

/// How the points of a `ScreenLine` join up.
enum class LineType {
    /// One stroke through all the points.
    Continuous,
    /// A stroke between each pair of points: 0 to 1, 2 to 3 and so on.
    Discrete,
};

/// A polyline given in screen pixels, drawn on the canvas above its node with a width in screen
/// pixels, whatever the canvas's scale. Set the points and call `Draw`.
class ScreenLine final : public Graphic {
public:
    static constexpr std::string_view kTypeName = "ScreenLine";

    /// Screen pixels from the lower left.
    std::vector<Vec2> points;
    /// Screen pixels.
    float lineWidth = 2;
    LineType lineType = LineType::Continuous;

    /// Draws the points as they are now.
    void Draw() { SetDirty(); }

    /// A line named `name` on a new node under `parent`, filling its rectangle.
    static Ref<ScreenLine> Make(std::string name, const Ref<Node>& parent, std::vector<Vec2> points,
                                float width, LineType type);

    void Paint(GraphicPainter& painter) override;
    bool IsHitAt(Vec2 /*local*/) const override { return false; }
    void Describe(Fields& fields) override;

private:
    void Stroke(GraphicPainter& painter, Vec2 from, Vec2 to, float halfWidth) const;
};

}  // namespace plume

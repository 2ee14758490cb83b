#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace plume {

/// How a scaler turns the screen into canvas units.
enum class ScaleMode {
    /// A canvas unit is `scaleFactor` screen pixels, whatever the screen.
    ConstantPixelSize,
    /// Canvas units are chosen so that the reference resolution fits the screen as `match` says.
    ScaleWithScreenSize,
};

/// Which side of the reference resolution a scaling canvas keeps.
enum class ScreenMatch {
    /// Between the width (0) and the height (1) by `matchWidthOrHeight`, evenly on a logarithmic
    /// scale, so that 0.5 treats a screen twice as wide and one twice as tall alike.
    MatchWidthOrHeight,
    /// The canvas is at least the reference resolution on both sides.
    Expand,
    /// The canvas is at most the reference resolution on both sides.
    Shrink,
};

/// Chooses how many screen pixels a canvas unit is, so that forms drawn for the phone's 750 by
/// 1334 screen hold together on other screens. It sits beside a root `Canvas`; while it is
/// disabled the canvas has one pixel a unit.
class CanvasScaler final : public Component {
public:
    /// The screen that forms are drawn for, in canvas units.
    static constexpr Vec2 kReferenceResolution{750, 1334};

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    /// Screen pixels a unit, with `ConstantPixelSize`.
    float scaleFactor = 1;
    Vec2 referenceResolution = kReferenceResolution;
    ScreenMatch screenMatch = ScreenMatch::MatchWidthOrHeight;
    /// 0 keeps the width, 1 the height.
    float matchWidthOrHeight = 0;

    /// Screen pixels a canvas unit on a screen of this many pixels.
    float ScaleFor(Vec2 screen) const;

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace plume

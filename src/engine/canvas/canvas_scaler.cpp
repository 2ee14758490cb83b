/*
 * Turns a screen size into the number of screen pixels in a canvas unit, and marks the canvas
 * beside it dirty when the scaler is switched on or off.
 */
#include "engine/canvas/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // A reference side of zero would be divided by below, so the scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    switch (screenMatch) {
        case ScreenMatch::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatch::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatch::MatchWidthOrHeight:
            break;
    }
    // The logarithm needs positive ratios.
    if (byWidth <= 0 || byHeight <= 0) return 1;
    const float weight = Clamp01(matchWidthOrHeight);
    // On a 1500 by 1334 screen with a 750 by 1334 reference the ratios are 2 and 1. A weight of
    // 0.5 gives 2^0.5, about 1.41, where Expand gives 1 and Shrink 2.
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), weight));
}

void CanvasScaler::Enabled() {
    if (const Ref<Canvas> canvas = GetNode().GetComponent<Canvas>()) canvas->SetDirty();
}

void CanvasScaler::Disabled() {
    Enabled();
}

void CanvasScaler::Describe(Fields& fields) {
    fields.AddEnum("scaleMode", scaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"});
    fields.Add("scaleFactor", scaleFactor);
    fields.Add("referenceResolution", referenceResolution);
    fields.AddEnum("screenMatch", screenMatch, {"MatchWidthOrHeight", "Expand", "Shrink"});
    fields.Add("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace plume

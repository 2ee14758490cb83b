#pragma once

#include "engine/scene/component.h"

namespace plume {

/// Hides what lies below its node outside the node's rectangle, as the canvas draws it and as
/// the pointer hits it. The clip is the rectangle's extent on the screen, so a turned mask
/// clips to the upright box around it.
class RectMask : public Component {};

/// A mask whose shape is the graphic on its node: it clips the children to the graphic's
/// rectangle and, unless `showMaskGraphic` is false, draws the graphic itself.
class Mask final : public RectMask {
public:
    bool showMaskGraphic = true;

    void Describe(Fields& fields) override;
};

}  // namespace plume

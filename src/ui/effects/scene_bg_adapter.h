#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace plume {

class SpriteImage;

/// Sizes a backdrop so that it covers a screen of any shape: its sprite's own size on the
/// 750 by 1334 screen that the canvases are laid out for, grown as the screen is taller than
/// that for its width.
class SceneBGAdapter final : public Component {
public:
    static constexpr std::string_view kTypeName = "SceneBGAdapter";
    static constexpr float kReferenceWidth = 750;
    static constexpr float kReferenceHeight = 1334;

    /// Collapses the image's anchors to their lower corner and sets its size.
    static void ChangeBGSize(SpriteImage& bg);
};

}  // namespace plume

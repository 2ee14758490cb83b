#pragma once

#include <string_view>

#include "engine/canvas/graphic.h"

namespace plume {

/// A graphic that draws nothing and is still hit by the engine's raycast: a pointer target over
/// its rectangle.
class EmptySelectable final : public Graphic {
public:
    static constexpr std::string_view kTypeName = "EmptySelectable";
};

}  // namespace plume

#pragma once

#include <string>

#include "engine/core/math.h"

namespace plume {
struct Sprite;
}

namespace plume::AB {

/// The summary of a sprite: its name, the corners of its box in the page's texture coordinates,
/// and its pivot and size in pixels times 1000.
struct UVDetail {
    std::string Name;
    Vec2 uvTL{0};
    Vec2 uvTR{0};
    Vec2 uvBL{0};
    Vec2 uvBR{0};
    bool rotate = false;
    /// The pivot, as a fraction of the size, times 1000.
    int x = 0;
    int y = 0;
    /// The rectangle in pixels times 1000.
    int width = 0;
    int height = 0;

    /// Each number is truncated toward zero.
    static UVDetail Create(const Sprite& sprite);
};

}  // namespace plume::AB

namespace plume::GameCore {

/// The same summary, under the name that older code knows it by.
using UVDetail = AB::UVDetail;

}  // namespace plume::GameCore

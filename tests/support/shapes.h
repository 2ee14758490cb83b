#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace plume {

/// A box with rounded edges, for tests that need plump things to draw: a cube of `cells` squares
/// a side blown out to it. A radius of half the smallest side makes a sphere or a capsule. The
/// middle band, a quarter of the height, is coloured `band`; the rest `color` (0xRRGGBBAA).
std::shared_ptr<Mesh> RoundedBox(Vec3 size, float radius, std::uint32_t color, std::uint32_t band,
                                 int cells = 7);

}  // namespace plume

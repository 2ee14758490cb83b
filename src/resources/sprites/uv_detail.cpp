/*
 * Summarises a sprite as its size and pivot in whole thousandths plus its four texture corners,
 * which stay unscaled.
 */
#include "resources/sprites/uv_detail.h"

#include <algorithm>

#include "engine/render/sprite_atlas.h"

namespace plume::AB {

namespace {

/// Pixels and fractions are given in thousandths.
constexpr float kScale = 1000;

// The cast drops any fraction left after scaling: a width of 64 gives 64000, a pivot of 0.5 gives
// 500.
int Thousandths(float value) {
    return static_cast<int>(value * kScale);
}

}  // namespace

UVDetail UVDetail::Create(const Sprite& sprite) {
    UVDetail detail;
    detail.Name = sprite.name;
    detail.width = Thousandths(static_cast<float>(sprite.rect.width));
    detail.height = Thousandths(static_cast<float>(sprite.rect.height));
    detail.x = Thousandths(sprite.pivot.x);
    detail.y = Thousandths(sprite.pivot.y);
    // Sorting the edges makes BL the smallest corner even for flipped input: uv (0.5, 1, 0.25, 0)
    // gives BL (0.25, 0) and TR (0.5, 1).
    const float minU = std::min(sprite.uv.x, sprite.uv.z);
    const float maxU = std::max(sprite.uv.x, sprite.uv.z);
    const float minV = std::min(sprite.uv.y, sprite.uv.w);
    const float maxV = std::max(sprite.uv.y, sprite.uv.w);
    detail.uvBL = {minU, minV};
    detail.uvBR = {maxU, minV};
    detail.uvTL = {minU, maxV};
    detail.uvTR = {maxU, maxV};
    return detail;
}

}  // namespace plume::AB

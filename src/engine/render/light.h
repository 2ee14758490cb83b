#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace plume {

class Fields;

enum class Shadows { None, Hard, Soft };

/// Sunlight: a key light that shines along its node's z axis, with the sky's light around it.
/// The first enabled light lights every lit material; the quality level may make its shadows
/// hard or drop them.
class Light final : public Component {
public:
    Color color = Color::FromHex(0xFFF1DC);
    /// Multiplies the colour; 1 lights a surface that faces it fully.
    float intensity = 1;
    Shadows shadows = Shadows::Soft;
    /// How dark a shadow is, from 0 (none) to 1 (only the sky's light is left).
    float shadowStrength = 0.75F;
    /// The light that comes from all round: from above, and bounced up from below.
    Color skyColor = Color::FromHex(0x9DB4D6);
    Color groundColor = Color::FromHex(0x5A4A3E);
    /// Which renderers it lights and which of them cast shadows.
    LayerMask cullingMask = kAllLayers;

    /// The world direction in which the light travels.
    Vec3 Direction() const;

    void Describe(Fields& fields) override;

    /// Every enabled light, oldest first.
    static std::span<Light* const> AllEnabled();

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace plume

#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace plume {

class Material;

/// A ripple over everything its camera draws: a ring that spreads from `startPos` at
/// `waveSpeed`, drawn by the wave shader as the camera's picture is copied to the screen.
class WaveEffect final : public Component {
public:
    static constexpr std::string_view kTypeName = "WaveEffect";
    static constexpr std::string_view kShaderName = "Game/UI/Effect/Wave";

    /// Ripples over the distance from the front; more is finer.
    float distanceFactor = 60;
    /// How fast the ripples run through the ring, radians a second.
    float timeFactor = -30;
    /// Strength of the bend, in fractions of the screen.
    float totalFactor = 1;
    /// Width of the ring, in the shader's screen units.
    float waveWidth = 0.3F;
    /// Screen units a second that the front travels.
    float waveSpeed = 0.3F;
    /// Game time, in seconds, at which the current wave began.
    float waveStartTime = 0;
    /// The origin, in the shader's screen units: (0.5, 0.5) is the middle.
    Vec4 startPos{0.5F, 0.5F, 0, 0};

    /// The wave shader's material, made on first use; null without the shader.
    const std::shared_ptr<Material>& material();
    /// Starts a wave now, its front moving at `speed`.
    void Play(float speed);
    /// Where the front is now, in screen units from the origin.
    float CurrentDistance() const;

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;
    /// Hands the parameters to the material before the camera draws.
    void LateTick() override;

private:
    std::shared_ptr<Material> _material;
};

}  // namespace plume

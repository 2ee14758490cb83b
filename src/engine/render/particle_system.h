#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/render/particle_curves.h"
#include "engine/scene/component.h"

namespace plume {

class Camera;
class CanvasDrawList;
class Texture;
struct Sprite;

/// Where new particles are born, in the node's space.
enum class EmitShape {
    /// At the node, flying along its y axis.
    Point,
    /// Anywhere in a ball of `radius`, flying outward from its middle.
    Sphere,
    /// At the node, flying along its y axis within `angle` degrees of it.
    Cone,
    /// Anywhere in a box of `boxSize` around the node, flying along its y axis.
    Box,
    /// On a circle of `radius` in the node's x-y plane, flying outward: a ring.
    CircleEdge,
};

/// Which space the particles live in once born.
enum class SimulationSpace {
    /// They move with the node, as a glow on a button does.
    Local,
    /// They stay where they were born when the node moves, as a trail does.
    World,
};

enum class ParticleBlend {
    /// Over what lies behind, by the particle's alpha.
    Alpha,
    /// Adding light to what lies behind: sparks, glows and fireworks.
    Additive,
};

/// A burst of particles at a moment of each cycle.
struct ParticleBurst {
    /// Seconds from the start of the cycle.
    float time = 0;
    /// How many; a range is drawn once a burst and rounded.
    FloatRange count{10};

    void Describe(Fields& fields);
};

/// Sparks, stars and confetti: flat particles that always face the camera, born by a rate and by
/// bursts, moved by their speed, gravity and an added velocity, and shaded by curves over their
/// life. Sizes and speeds are in the node's units (canvas units inside a form), angles in degrees
/// and times in seconds.
///
/// It draws like a canvas: into its camera's pass by `sortingOrder` among canvases and mesh
/// renderers, or above everything when it has no camera. The camera is the one set, or else that
/// of the canvas above it, so that an effect inside a form needs none; inside an overlay canvas
/// world units are screen pixels. Depth is ignored, so an effect over the board draws where its
/// order puts it.
///
/// Chance comes from a generator of its own, seeded by `seed`, so that however many effects play
/// the game's own draws stay the same. Particles live in a store of `maxParticles` made once, and
/// nothing is allocated from frame to frame.
class ParticleSystem final : public Component {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // The cycle.

    /// Seconds of one cycle of emission.
    float duration = 1;
    /// Whether a new cycle starts when one ends.
    bool looping = false;
    /// Whether it starts playing in the first frame after it is enabled.
    bool playOnAwake = true;
    /// Seconds before the first cycle starts.
    float startDelay = 0;

    // A particle at birth.

    FloatRange startLifetime{1};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    /// Degrees about the line of sight.
    FloatRange startRotation{0};
    ColorRange startColor;

    // Over its life.

    /// Multiplies the start size.
    Curve sizeOverLifetime;
    /// Multiplies the start colour, alpha included.
    Gradient colorOverLifetime;
    /// Multiplies the speed, so that particles slow down or speed up as they age.
    Curve speedOverLifetime;
    /// Added to every particle's velocity, along the node's axes, units a second.
    Vec3 velocityOverLifetime{0};
    /// Degrees a second.
    FloatRange rotationSpeed{0};
    /// Units a second squared along the node's axes, so that an effect made for a form falls
    /// down the form whatever its scale.
    Vec3 gravity{0};

    // Emission.

    /// Off: the cycle runs and nothing is born, as a pooled effect waits.
    bool emissionEnabled = true;
    /// Particles a second while the cycle runs.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    EmitShape shape = EmitShape::Cone;
    float radius = 1;
    /// Degrees from the axis, for `EmitShape::Cone`.
    float angle = 25;
    Vec3 boxSize{1};
    SimulationSpace simulationSpace = SimulationSpace::Local;
    /// More than this many alive at once are not born. Changes take effect at the next `Play`.
    int maxParticles = 1000;

    // How it looks.

    /// A whole texture, or a sprite from an atlas; with neither, soft round dots.
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<const Sprite> sprite;
    ParticleBlend blend = ParticleBlend::Alpha;
    /// Among the canvases and renderers of its camera, higher orders draw later.
    int sortingOrder = 0;
    /// Whether `sortingOrder` counts up from the order of the canvas above, so that an effect
    /// made once shows above or below the graphics of whichever form holds it.
    bool orderFromCanvas = false;
    /// Empty: that of the canvas above, or none.
    Ref<Camera> camera;
    /// Seeds the generator at every `Play` from a stop, mixed with the system's identity and how
    /// often it has played, so that copies of an effect differ and a run of the game repeats.
    std::uint32_t seed = 1;

    /// Starts a cycle; a system that is already playing goes on as it is.
    void Play();
    /// Ends emission; the living particles play out unless `clear`. Switching it off stops and
    /// clears it.
    void Stop(bool clear = false);
    /// Removes the living particles, playing or not.
    void Clear();
    /// Runs the simulation forward by `seconds` at once, in steps of a frame, as a warm start.
    void Simulate(float seconds);

    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_playing && !m_stopped; }
    /// Whether it is playing or any particle still lives.
    bool IsAlive() const { return IsEmitting() || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    /// One living particle, where it is now.
    struct Particle {
        /// In the simulation's space.
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        /// Degrees.
        float rotation = 0;
        float rotationSpeed = 0;
        Color color = kWhite;
    };
    std::span<const Particle> Particles() const { return m_particles; }
    /// A particle's place in the world.
    Vec3 WorldPosition(const Particle& particle) const;

    void Describe(Fields& fields) override;

    // What the renderer reads.

    const CanvasDrawList& DrawList() const { return *m_list; }

protected:
    void Enabled() override;
    void Disabled() override;
    void Tick() override;
    void LateTick() override;

private:
    void Step(float seconds);
    void Emit(int count);
    void Build();
    /// The camera that it draws with: none above an overlay canvas.
    Camera* ViewCamera() const;
    int DrawnOrder() const;

    std::vector<Particle> m_particles;
    RandomGenerator m_random{1};
    std::unique_ptr<CanvasDrawList> m_list;
    bool m_playing = false;
    bool m_stopped = false;
    /// Seconds since `Play`, the delay included.
    float m_time = 0;
    /// Fractions of a particle owed to the rate.
    float m_owed = 0;
    int m_cycle = 0;
    std::uint32_t m_plays = 0;
    bool m_built = false;
    /// Enabled, with `playOnAwake` still to be read.
    bool m_waking = false;
};

}  // namespace plume

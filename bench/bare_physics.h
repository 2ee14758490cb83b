#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace plume {

class LevelGame;

/// One solid of the box as the physics holds it: the corners of its hull in its own frame, where
/// it stands, and how it moves.
struct Solid {
    /// In the solid's frame, scaled as it is shown.
    std::vector<Vec3> points;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    /// Zero for a fixed solid: a wall or the floor.
    float mass = 0;
    float friction = 0.6F;
    float bounciness = 0;
    float drag = 0;
    float angularDrag = 0;
    bool continuous = false;
    Vec3 velocity{0};
    /// Degrees a second about each world axis.
    Vec3 angularVelocity{0};
};

/// The items and the fixed colliders of the level on the board, as they are now.
std::vector<Solid> HeapSolids();

/// The same solids in a rigid-body world of the solver's own, with the settings, shapes and
/// fixed step of the game's physics and nothing of the engine around them: what the game's
/// physics costs at the least.
class BarePhysics {
public:
    BarePhysics(const std::vector<Solid>& solids, Vec3 gravity);
    BarePhysics(const BarePhysics&) = delete;
    BarePhysics& operator=(const BarePhysics&) = delete;
    ~BarePhysics();

    /// One fixed step of the game's length.
    void Step();
    /// How many of the moving solids are asleep.
    int Sleeping() const;

private:
    struct World;
    std::unique_ptr<World> m_world;
};

}  // namespace plume

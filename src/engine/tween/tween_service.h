#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"

namespace plume {

struct TweenState;

/// Moves the tweens that stand alone by the frame's game time, in the engine's `Animate` step and
/// in the order in which they were made. A tween made during a step waits for the next, and a
/// step of running tweens allocates nothing.
class TweenService final : public Service<TweenService> {
public:
    /// Plays the tween from the next step on.
    void Add(std::shared_ptr<TweenState> tween);

    /// Ends the tweens whose target or id this is, and tells how many there were.
    int Kill(const Object& targetOrId);
    bool IsTweening(const Object& targetOrId) const;

    void Animate() override;

private:
    template <class Visit>
    void ForEachLiving(const Object& targetOrId, Visit&& visit) const;

    std::vector<std::shared_ptr<TweenState>> m_running;
    /// Those made since the last step.
    std::vector<std::shared_ptr<TweenState>> m_added;
};

}  // namespace plume

#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Node;

/// Where a cleared triple's point, in screen pixels, lies in the level's 750-unit-wide canvas.
Vec2 TripleCanvasPoint(Vec3 screenPoint);

/// The burst where a triple vanishes: added to a copy of the template "Effect/AddStarEffect", it
/// places the copy on the triple and ends it a second after it was added.
class AddStarEffectCtrl final : public Component {
public:
    /// Seconds from its making to its end.
    static constexpr float kLifeSeconds = 1;

    /// Stands the burst on the triple's point, in screen pixels, from the lower left of its
    /// parent, which covers the screen.
    void Init(Vec3 rectPo);

protected:
    void Created() override;

private:
    void End();
};

/// One star on its way from a cleared triple to the star counter, added to a copy of the template
/// "Effect/StarEffect": it swells where the triple was, swings down and up in a curve into the
/// counter, and pops there. The stars in flight are counted in `PlayerDataManger::
/// playStartNumber`, and the last one to land after the level is won raises "GetTimeLaveRewart".
class StarEffectCtrl final : public Component {
public:
    /// Seconds between the starts of two stars of one combo.
    static constexpr float kStagger = 0.15F;
    /// The swell, the curve into the counter, and the pop on arrival.
    static constexpr float kSwellSeconds = 0.2F;
    static constexpr float kFlySeconds = 0.5F;
    static constexpr float kPopSeconds = 0.1F;
    /// The highest pitch of the star sound, which rises with the combo.
    static constexpr float kTopPitch = 1.8F;

    /// Flies one star from the triple's point `rectPo`, in screen pixels from the lower left of
    /// its parent, which covers the screen, into `tag`. `delayTime`
    /// is its index in the combo, from 0; `max` the stars of the combo. `callBacke` runs as it
    /// lands, 0.8 s + 0.15 s an index after the call. A star whose node goes before it lands, as
    /// when a new level ends the flights of the old one, runs nothing and counts nothing more.
    void Init(Vec3 rectPo, Ref<Node> tag, int delayTime, Action callBacke, int max);

    /// The action run as the star lands.
    Action Call;

private:
    void Fly();
    void Arrive();
    void Land();

    Ref<Node> m_target;
    float m_delay = 0;
    std::vector<Vec3> m_path;
};

}  // namespace plume

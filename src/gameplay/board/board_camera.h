#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Fields;
class Node;

/// Points the board's camera down into the tray, a little tilted so that the rims show their
/// depth, and widens its view until at least `viewWidth` by `viewDepth` units of the floor
/// around `target` show, whatever the screen's shape: a narrow phone shows more depth, a tablet
/// more table at the sides. It also aims the sun. The screen keeps its size for a run, so this
/// is done once.
class BoardCamera final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Places the camera and the sun now.
    void Fit();

protected:
    void Created() override;

private:
    Vec3 m_target{0};
    /// Units from the target, and degrees from looking straight down, towards the viewer.
    float m_distance = 17;
    float m_tiltDegrees = 10;
    float m_viewWidth = 7.6F;
    float m_viewDepth = 13.4F;
    Ref<Node> m_sun;
    /// The world direction in which the sun's light travels.
    Vec3 m_sunDirection{0.35F, -0.85F, 0.4F};
};

}  // namespace plume

/*
 * Computes the camera's place, direction and field of view, and the sun's direction, from the
 * described fields. Creation runs Fit once; a later change to a field shows only after Fit is
 * called again.
 */
#include "gameplay/board/board_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180 / kPi;

}  // namespace

void BoardCamera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("target", m_target);
    fields.Add("distance", m_distance);
    fields.Add("tilt", m_tiltDegrees);
    fields.Add("viewWidth", m_viewWidth);
    fields.Add("viewDepth", m_viewDepth);
    fields.Add("sun", m_sun);
    fields.Add("sunDirection", m_sunDirection);
}

void BoardCamera::Created() {
    Fit();
}

void BoardCamera::Fit() {
    const float tilt = m_tiltDegrees / kDegrees;
    // Up on the screen is away from the viewer, along +z.
    const Vec3 toCamera{0, std::cos(tilt), -std::sin(tilt)};
    Node& node = GetNode();
    node.SetPosition(m_target + toCamera * m_distance);
    // The up hint is forward because the view is nearly straight down, where a vertical hint would
    // be almost parallel to it.
    node.SetRotation(LookRotation(-toCamera, kForward));
    if (const Ref<Camera> camera = node.GetComponent<Camera>()) {
        const IVec2 screen = Screen::Size();
        const float aspect =
            screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 1;
        // With the default sizes, depth needs 6.7 and width 3.8 / aspect: a 9:16 screen gives
        // 6.76, so width decides, while 3:4 gives 5.07, so depth does. The floor of 0.01 prevents
        // division by zero.
        const float halfHeight =
            std::max(m_viewDepth / 2, m_viewWidth / 2 / std::max(aspect, 0.01F));
        // The angle is the full vertical one: a half height of 6.7 at distance 17 gives about 43
        // degrees.
        camera->fieldOfView = 2 * std::atan(halfHeight / m_distance) * kDegrees;
    }
    if (m_sun) m_sun->SetRotation(LookRotation(glm::normalize(m_sunDirection), kForward));
}

}  // namespace plume

/*
 * Keeps a registry of enabled cameras and converts points between world, viewport and screen
 * space. The conversions, except for `WorldToScreenPoint` and `ScreenToWorldPoint`, which go
 * through the viewport versions, read their matrices from `CurrentMatrices`, which rebuilds the
 * cached set only when a compared input differs. `PixelRect` supplies the pixel area for the
 * screen conversions and, through `Aspect`, the shape of the built projections.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace plume {

namespace {

std::vector<Camera*>& Living() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Living()) {
        if (camera->GetNode().Tag() != "MainCamera") continue;
        // The strict comparison lets the camera enabled first win when depths are equal.
        if (!main || camera->depth < main->depth) main = camera;
    }
    return main;
}

std::span<Camera* const> Camera::AllEnabled() {
    // The span views the registry itself, so enabling or disabling a camera while walking it can
    // invalidate it.
    return Living();
}

void Camera::Enabled() {
    Living().push_back(this);
}

void Camera::Disabled() {
    std::erase(Living(), this);
}

void Camera::SetProjectionMatrix(const Mat4& projection) {
    m_customProjection = projection;
    // The cache compares this count, not the matrix, so without the increment a replaced
    // projection would go unnoticed.
    ++m_customProjectionRevision;
}

void Camera::ResetProjection() {
    m_customProjection.reset();
    ++m_customProjectionRevision;
}

Rect Camera::PixelRect() const {
    const Vec2 screen = targetTexture ? Vec2(targetTexture->Size()) : Vec2(Screen::Size());
    // On an 800 by 600 screen, a viewport with min (0.5, 0) and size (0.5, 1) gives min (400, 0)
    // and size (400, 600).
    return {viewport.min * screen, viewport.size * screen};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.size.y > 0 ? pixels.size.x / pixels.size.y : 1;
}

const Camera::Matrices& Camera::CurrentMatrices() const {
    const Node& node = GetNode();
    const MatrixInputs inputs{node.PlacementRevision(),
                              m_customProjectionRevision,
                              projection,
                              fieldOfView,
                              orthographicSize,
                              nearClip,
                              farClip,
                              PixelRect().size};
    // `m_madeFrom` starts empty, so the first call always builds the matrices.
    if (m_madeFrom == inputs) return m_matrices;

    // Only position and rotation enter here, so the node's own scale does not stretch the view.
    const Mat4 placement =
        glm::translate(Mat4(1), node.Position()) * glm::mat4_cast(node.Rotation());
    Matrices& made = m_matrices;
    // The node looks along positive z while the GLM projections below look along negative z, hence
    // the flip: a point 10 units ahead gets view z -10.
    made.view = glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(placement);
    if (m_customProjection) {
        made.projection = *m_customProjection;
    } else if (projection == Projection::Orthographic) {
        // A size of 5 with an aspect of 2 shows 10 units to each side and 5 up and down.
        const float halfWidth = orthographicSize * Aspect();
        made.projection = glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize,
                                     nearClip, farClip);
    } else {
        made.projection = glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    }
    made.viewProjection = made.projection * made.view;
    made.inverseView = glm::inverse(made.view);
    made.inverseProjection = glm::inverse(made.projection);
    made.inverseViewProjection = glm::inverse(made.viewProjection);
    m_madeFrom = inputs;
    return made;
}

Mat4 Camera::ViewMatrix() const {
    return CurrentMatrices().view;
}

Mat4 Camera::ProjectionMatrix() const {
    return CurrentMatrices().projection;
}

Mat4 Camera::ViewProjection() const {
    return CurrentMatrices().viewProjection;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Matrices& matrices = CurrentMatrices();
    const Vec4 clip = matrices.viewProjection * Vec4(world, 1);
    const Vec3 view = Vec3(matrices.view * Vec4(world, 1));
    // Under perspective, w is 0 for a point in the camera's own plane; it is left undivided to
    // avoid dividing by zero.
    const Vec2 ndc = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(clip);
    // Maps -1..1 to 0..1, so the centre is 0.5. The returned z is negative for points behind the
    // camera.
    return {ndc * 0.5F + 0.5F, -view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 fraction = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.At(Vec2(fraction)), fraction.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Matrices& matrices = CurrentMatrices();
    const Vec2 ndc = Vec2(point) * 2.0F - 1.0F;
    const auto unproject = [&](float z) {
        const Vec4 view = matrices.inverseProjection * Vec4(ndc, z, 1);
        return Vec3(view) / view.w;
    };
    const Vec3 nearPoint = unproject(-1);
    const Vec3 farPoint = unproject(1);
    // Distances in front of the camera are along the negated z of view space.
    const float span = farPoint.z - nearPoint.z;
    // With planes at 1 and 11 and a distance of 6, the z values are -1 and -11, the span is -10
    // and t is 0.5. It is not clamped, so distances beyond the clip planes extrapolate along the
    // same line.
    const float t = span != 0 ? (-point.z - nearPoint.z) / span : 0;
    const Vec3 view = nearPoint + (farPoint - nearPoint) * t;
    return Vec3(matrices.inverseView * Vec4(view, 1));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect pixels = PixelRect();
    // The lower bound of one pixel keeps an empty viewport from dividing by zero.
    const Vec2 fraction = (Vec2(screen) - pixels.min) / glm::max(pixels.size, Vec2(1));
    return ViewportToWorldPoint({fraction, screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Rect pixels = PixelRect();
    const Vec2 fraction = (screen - pixels.min) / glm::max(pixels.size, Vec2(1));
    const Mat4& inverse = CurrentMatrices().inverseViewProjection;
    const Vec2 ndc = fraction * 2.0F - 1.0F;
    const auto unproject = [&](float z) {
        const Vec4 world = inverse * Vec4(ndc, z, 1);
        return Vec3(world) / world.w;
    };
    const Vec3 nearPoint = unproject(-1);
    // The inverse leads straight to world space, so the ray starts on the near plane, not at the
    // node, and its direction has unit length.
    return {nearPoint, glm::normalize(unproject(1) - nearPoint)};
}

void Camera::Describe(Fields& fields) {
    // The names stand in the order of the enumerators.
    fields.AddEnum("projection", projection, {"Perspective", "Orthographic"});
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("nearClip", nearClip);
    fields.Add("farClip", farClip);
    fields.Add("depth", depth);
    fields.AddEnum("clear", clear, {"Color", "DepthOnly", "Nothing"});
    fields.Add("clearColor", clearColor);
    fields.Add("cullingMask", cullingMask);
    fields.Add("viewport", viewport);
}

}  // namespace plume

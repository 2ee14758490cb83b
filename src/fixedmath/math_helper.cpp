/*
 * Gathers float helpers for vector arithmetic, camera projection and walks over a node's
 * hierarchy. The camera setters build their matrix through PerspectiveOffCenter and hand it to the
 * camera. The layer setters turn names into numbers first and then recurse from the node
 * downwards; FindSubObject recurses through the children in a similar way. The helpers keep
 * nothing between calls: what they change is the camera or the nodes passed in.
 */
#include "fixedmath/math_helper.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "framework/utilities/tag_manager.h"

namespace plume::GameLogic::MathHelper {

namespace {

/// The engine's normalization: a vector this short or shorter becomes zero.
constexpr float kShortestNormalized = 0.00001F;

// The cutoff keeps a zero or nearly zero vector from being divided by its length, which would give
// NaN or an unreliable direction.
Vec3 Normalized(const Vec3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > kShortestNormalized ? v / length : Vec3(0);
}

// A NaN fails both comparisons and is returned as it is, so it reaches the result of Lerp.
float Clamped(float lerp) {
    return lerp < 0 ? 0 : (lerp > 1 ? 1 : lerp);
}

}  // namespace

float Dot3(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float Dot3(const Vec3& a, const Vec4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float DotXZ(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.z * b.z;
}

Vec3 Mul(const Vec3& a, const Vec3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vec3 Mul(const Vec3& a, const Vec3& b, float f) {
    return {a.x * b.x * f, a.y * b.y * f, a.z * b.z * f};
}

// No root is taken, so compare the result with a squared range: offsets of 3 and 4 give 25,
// whatever the heights.
float XZSqrMagnitude(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

Vec2 xz(const Vec3& a) {
    return {a.x, a.z};
}

std::string ToString2(const Vec3& a) {
    return fmt::format("({:.7g},{:.7g},{:.7g})", a.x, a.y, a.z);
}

Vec3 toVec3(const Vec4& a) {
    return {a.x, a.y, a.z};
}

Vec4 toVec4(const Vec3& v, float a) {
    return {v.x, v.y, v.z, a};
}

// A positive angle turns +z towards +x: (0, 0, 1) by pi / 2 gives (1, 0, 0).
Vec3 RotateY(const Vec3& v, float angle) {
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

// Rounding can keep t = 1 from returning right exactly: from 1e8 to 1 the difference rounds to
// -1e8, and the sum is 0.
Vec2 Lerp(const Vec2& left, const Vec2& right, float lerp) {
    const float t = Clamped(lerp);
    return {left.x + (right.x - left.x) * t, left.y + (right.y - left.y) * t};
}

Vec3 Lerp(const Vec3& left, const Vec3& right, float lerp) {
    const float t = Clamped(lerp);
    return {left.x + (right.x - left.x) * t, left.y + (right.y - left.y) * t,
            left.z + (right.z - left.z) * t};
}

Vec4 Lerp(const Vec4& left, const Vec4& right, float lerp) {
    const float t = Clamped(lerp);
    return {left.x + (right.x - left.x) * t, left.y + (right.y - left.y) * t,
            left.z + (right.z - left.z) * t, left.w + (right.w - left.w) * t};
}

bool isMirror(const Mat4& m) {
    const Vec3 c0(m[0]);
    const Vec3 c1(m[1]);
    const Vec3 c2(m[2]);
    const Vec3 n = glm::cross(c0, c1);
    // Only the sign counts. A scale of (-1, 1, 1) gives the cross product (0, 0, -1) against the
    // third column (0, 0, 1), so -1 and true. A column that normalizes to zero gives 0, hence
    // false.
    return glm::dot(Normalized(c2), Normalized(n)) < 0;
}

Mat4 PerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far) {
    // glm indexes column first: m[column][row].
    Mat4 m(0);
    m[0][0] = 2 * near / (right - left);
    m[2][0] = (right + left) / (right - left);
    m[1][1] = 2 * near / (top - bottom);
    m[2][1] = (top + bottom) / (top - bottom);
    m[2][2] = (far + near) / (near - far);
    m[3][2] = 2 * far * near / (near - far);
    // Makes w equal to -z, so the view looks down -z. With the two depth terms above, z = -near
    // lands on -1 and z = -far on 1 after the division by w.
    m[2][3] = -1;
    return m;
}

void SetPerspectiveOffCenter(Camera& camera, float left, float right, float bottom, float top,
                             float near, float far) {
    camera.SetProjectionMatrix(PerspectiveOffCenter(left, right, bottom, top, near, far));
}

void SetOffsetX(Camera& camera, float offsetX) {
    constexpr float kRadiansPerDegree = 0.017453292F;
    const float near = camera.nearClip;
    // The field of view is the vertical one, in degrees. Starting from it, and not from the
    // present matrix, keeps repeated calls from adding up.
    const float height = 2 * std::tan(camera.fieldOfView * kRadiansPerDegree * 0.5F) * near;
    const float width = height * camera.Aspect();
    const float offset = offsetX < -1 ? -1 : (offsetX > 1 ? 1 : offsetX);
    // At width 4, offset 0.5 gives right = (4 - 2) / 2 = 1 and left = -3: the edges move, the
    // width stays.
    const float right = (width - offset * width) * 0.5F;
    SetPerspectiveOffCenter(camera, right - width, right, -0.5F * height, 0.5F * height, near,
                            camera.farClip);
}

bool IsInCameraView(const Camera& cam, const Vec3& worldPos) {
    if ((worldPos - cam.GetNode().Position()).z <= 0) return false;
    const Vec3 viewport = cam.WorldToViewportPoint(worldPos);
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

Ref<MeshRenderer> GetRendererInChildren(Node& go) {
    return go.GetComponentInChildren<MeshRenderer>();
}

Ref<MeshRenderer> GetMeshRendererInChildren(Node& go) {
    return go.GetComponentInChildren<MeshRenderer>();
}

void SetLayer(Node& go, int layer, bool bFileSkillIndicator) {
    SetLayerRecursively(go, layer, bFileSkillIndicator);
}

void SetLayer(Node& go, std::string_view layerName, bool bFileSkillIndicator) {
    // The table answers -1 for a missing name, which no node can take.
    const int layer = TagManager::Layer::NameToLayer(layerName);
    if (layer < 0) return;
    SetLayerRecursively(go, layer, bFileSkillIndicator);
}

void SetLayerRecursively(Node& go, int layer, bool bFileSkillIndicator) {
    if (bFileSkillIndicator) return;
    go.SetLayer(layer);
    for (int i = 0; i < go.ChildCount(); ++i) SetLayerRecursively(go.Child(i), layer, false);
}

void SetLayer(Node& go, int layer, int layerParticles, bool bFileSkillIndicator) {
    SetLayerRecursively(go, layer, layerParticles, bFileSkillIndicator);
}

void SetLayerRecursively(Node& go, int layer, int layerParticles, bool bFileSkillIndicator) {
    if (bFileSkillIndicator) return;
    go.SetLayer(go.GetComponent<ParticleSystem>() ? layerParticles : layer);
    // Calls the overload with a single layer, so layerParticles reaches no descendant.
    for (int i = 0; i < go.ChildCount(); ++i) SetLayerRecursively(go.Child(i), layer, false);
}

void SetLayer(Node& go, std::string_view layerName, std::string_view layerNameParticles,
              bool bFileSkillIndicator) {
    const int layer = TagManager::Layer::NameToLayer(layerName);
    const int layerParticles = TagManager::Layer::NameToLayer(layerNameParticles);
    // Both names must resolve before a node is touched, so one unknown name cannot leave the
    // hierarchy half changed.
    if (layer < 0 || layerParticles < 0) return;
    SetLayerRecursively(go, layer, layerParticles, bFileSkillIndicator);
}

Ref<Node> FindSubObject(Node& _targetObject, std::string_view _subObjectNamePath) {
    if (_subObjectNamePath.find('/') != std::string_view::npos) {
        return _targetObject.Find(_subObjectNamePath);
    }
    // Direct children are all checked before any subtree, but each subtree is then finished before
    // the next: with A/X/T and B/T below the target, the search for T returns A/X/T.
    for (int i = 0; i < _targetObject.ChildCount(); ++i) {
        Node& child = _targetObject.Child(i);
        if (child.Name() == _subObjectNamePath) return child;
    }
    for (int i = 0; i < _targetObject.ChildCount(); ++i) {
        if (Ref<Node> found = FindSubObject(_targetObject.Child(i), _subObjectNamePath)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace plume::GameLogic::MathHelper

#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace plume {
class Camera;
class MeshRenderer;
class Node;
}  // namespace plume

/// Small single-precision helpers on the engine's vectors, matrices and nodes. They share nothing
/// with the fixed-point types beside them. Angles are radians here.
namespace plume::GameLogic::MathHelper {

/// a.x b.x + a.y b.y + a.z b.z, added in that order; a 4-vector's w is ignored.
float Dot3(const Vec3& a, const Vec3& b);
float Dot3(const Vec3& a, const Vec4& b);
float DotXZ(const Vec3& a, const Vec3& b);
/// Component by component.
Vec3 Mul(const Vec3& a, const Vec3& b);
/// Component by component, each product times f.
Vec3 Mul(const Vec3& a, const Vec3& b, float f);
/// The squared distance on the ground plane (x and z).
float XZSqrMagnitude(const Vec3& a, const Vec3& b);
Vec2 xz(const Vec3& a);
/// "(x,y,z)", each with up to 7 significant digits.
std::string ToString2(const Vec3& a);
Vec3 toVec3(const Vec4& a);
Vec4 toVec4(const Vec3& v, float a);

/// Turned about the y axis: (x c + z s, y, z c - x s).
Vec3 RotateY(const Vec3& v, float angle);

/// From left at 0 to right at 1, with `lerp` clamped to [0, 1].
Vec2 Lerp(const Vec2& left, const Vec2& right, float lerp);
Vec3 Lerp(const Vec3& left, const Vec3& right, float lerp);
Vec4 Lerp(const Vec4& left, const Vec4& right, float lerp);

/// Whether the matrix turns space inside out: whether the third column points against the cross
/// product of the first two.
bool isMirror(const Mat4& m);

/// The off-centre perspective frustum from the near plane's edges at distance `near`.
Mat4 PerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far);

/// Makes the camera project through that frustum, in place of its own projection.
void SetPerspectiveOffCenter(Camera& camera, float left, float right, float bottom, float top,
                             float near, float far);
/// Shifts the camera's frustum sideways by a share of its width, offsetX clamped to [-1, 1]: 0
/// keeps it centred, 1 puts it wholly left of the view axis and -1 wholly right of it.
void SetOffsetX(Camera& camera, float offsetX);
/// Whether the point lies further along world z than the camera and inside its viewport, edges
/// included.
bool IsInCameraView(const Camera& cam, const Vec3& worldPos);

/// The first renderer on the node or below it, parents before children: the mesh renderer, the
/// one kind the engine draws.
Ref<MeshRenderer> GetRendererInChildren(Node& go);
Ref<MeshRenderer> GetMeshRendererInChildren(Node& go);

/// Gives the node and all below it the layer, unless `bFileSkillIndicator` says to leave the
/// hierarchy alone.
void SetLayer(Node& go, int layer, bool bFileSkillIndicator);
void SetLayerRecursively(Node& go, int layer, bool bFileSkillIndicator);
/// The same with the layer of that name in the project's table; a name that no layer has leaves
/// the hierarchy as it is.
void SetLayer(Node& go, std::string_view layerName, bool bFileSkillIndicator);
/// As above, but the node itself takes `layerParticles` if it has a particle system; everything
/// below it takes `layer`, particle systems or not.
void SetLayer(Node& go, int layer, int layerParticles, bool bFileSkillIndicator);
void SetLayerRecursively(Node& go, int layer, int layerParticles, bool bFileSkillIndicator);
void SetLayer(Node& go, std::string_view layerName, std::string_view layerNameParticles,
              bool bFileSkillIndicator);

/// With a "/" in it, the node at that path below the target; otherwise the first node of that
/// name among the children, then in each child's subtree in turn. Empty when there is none.
Ref<Node> FindSubObject(Node& _targetObject, std::string_view _subObjectNamePath);

}  // namespace plume::GameLogic::MathHelper

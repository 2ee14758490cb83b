/*
 * Pins the vector, matrix, node and camera helpers with small cases whose results can be worked
 * out by hand. The plain cases need no engine; those on nodes share a fixture that holds one,
 * build a little hierarchy and then compare layers, found nodes or found components. The camera
 * cases read the projection matrix back, or ask whether a world point is in view.
 */
#include "fixedmath/math_helper.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace plume::GameLogic {
namespace {

// Tolerates a small error because a float quarter turn is not exactly pi / 2, so its cosine comes
// out around 4e-8 in size instead of 0.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6F);
    EXPECT_NEAR(actual.y, expected.y, 1e-6F);
    EXPECT_NEAR(actual.z, expected.z, 1e-6F);
}

TEST(MathHelper, MeasuresAndCombinesVectors) {
    const Vec3 a(1, 2, 3);
    const Vec3 b(4, -5, 6);
    EXPECT_EQ(MathHelper::Dot3(a, b), 12.0F);
    // The fourth component must not count: 4 - 10 + 18 = 12 with or without the 100.
    EXPECT_EQ(MathHelper::Dot3(a, Vec4(4, -5, 6, 100)), 12.0F);
    EXPECT_EQ(MathHelper::DotXZ(a, b), 22.0F);
    EXPECT_EQ(MathHelper::Mul(a, b), Vec3(4, -10, 18));
    EXPECT_EQ(MathHelper::Mul(a, b, 0.5F), Vec3(2, -5, 9));
    EXPECT_EQ(MathHelper::XZSqrMagnitude(a, b), 18.0F);
    EXPECT_EQ(MathHelper::xz(a), Vec2(1, 3));
    EXPECT_EQ(MathHelper::toVec3(Vec4(1, 2, 3, 4)), a);
    EXPECT_EQ(MathHelper::toVec4(a, 9), Vec4(1, 2, 3, 9));
    // Seven significant digits and no trailing zeros, hence 1234567.8 becoming 1234568.
    EXPECT_EQ(MathHelper::ToString2(Vec3(1.5F, -0.25F, 1234567.8F)), "(1.5,-0.25,1234568)");
}

TEST(MathHelper, TurnsAboutTheVerticalAxis) {
    const float quarter = std::numbers::pi_v<float> / 2;
    // A positive quarter turn takes +x to -z and +z to +x; y passes through unchanged.
    ExpectNear(MathHelper::RotateY(Vec3(1, 0, 0), quarter), Vec3(0, 0, -1));
    ExpectNear(MathHelper::RotateY(Vec3(0, 0, 1), quarter), Vec3(1, 0, 0));
    ExpectNear(MathHelper::RotateY(Vec3(0, 7, 0), 1.3F), Vec3(0, 7, 0));
}

TEST(MathHelper, InterpolatesWithTheFractionClamped) {
    EXPECT_EQ(MathHelper::Lerp(Vec3(0, 0, 0), Vec3(2, 4, 6), 1.5F), Vec3(2, 4, 6));
    EXPECT_EQ(MathHelper::Lerp(Vec3(0, 0, 0), Vec3(2, 4, 6), -1), Vec3(0, 0, 0));
    EXPECT_EQ(MathHelper::Lerp(Vec2(0, 0), Vec2(2, 4), 0.5F), Vec2(1, 2));
    EXPECT_EQ(MathHelper::Lerp(Vec4(0), Vec4(2, 4, 6, 8), 0.25F), Vec4(0.5F, 1, 1.5F, 2));
}

TEST(MathHelper, TellsMirroringMatrices) {
    Mat4 m(1);
    EXPECT_FALSE(MathHelper::isMirror(m));
    // Negating one column flips the sign of the determinant, which is what makes a matrix mirror.
    m[0] = -m[0];
    EXPECT_TRUE(MathHelper::isMirror(m));
    // A turn and an even scale keep the handedness.
    const Mat4 turned = glm::mat4_cast(FromEuler(Vec3(30, 60, 10))) * glm::mat4(3);
    EXPECT_FALSE(MathHelper::isMirror(turned));
}

TEST(MathHelper, BuildsOffCentreFrustums) {
    // The planes are left -1, right 3, bottom -2, top 2, near 1, far 101, and indices are column,
    // then row. The scale on x is 2 * 1 / (3 + 1) = 0.5 and the skew m[2][0] is (3 - 1) / 4 = 0.5;
    // depth gives -(101 + 1) / 100 = -1.02 and -2 * 101 / 100 = -2.02.
    const Mat4 m = MathHelper::PerspectiveOffCenter(-1, 3, -2, 2, 1, 101);
    EXPECT_EQ(m[0][0], 0.5F);
    EXPECT_EQ(m[2][0], 0.5F);
    EXPECT_EQ(m[1][1], 0.5F);
    EXPECT_EQ(m[2][1], 0.0F);
    EXPECT_FLOAT_EQ(m[2][2], -1.02F);
    EXPECT_FLOAT_EQ(m[3][2], -2.02F);
    EXPECT_EQ(m[2][3], -1.0F);
    EXPECT_EQ(m[3][3], 0.0F);
    EXPECT_EQ(m[0][1], 0.0F);
}

class MathHelperNodes : public testing::Test {
protected:
    TestEngine engine;
};

TEST_F(MathHelperNodes, SetsLayersDownTheHierarchy) {
    const Ref<Node> top = Node::Create("Top");
    const Ref<Node> child = Node::Create("Child", top);
    const Ref<Node> grandchild = Node::Create("Grandchild", child);

    // With true as the last argument these nodes keep layer 0.
    MathHelper::SetLayerRecursively(*top, 5, true);
    EXPECT_EQ(top->Layer(), 0);
    EXPECT_EQ(grandchild->Layer(), 0);

    MathHelper::SetLayer(*top, 5, false);
    EXPECT_EQ(top->Layer(), 5);
    EXPECT_EQ(child->Layer(), 5);
    EXPECT_EQ(grandchild->Layer(), 5);

    MathHelper::SetLayer(*top, "Hide", false);
    EXPECT_EQ(grandchild->Layer(), 9);
    MathHelper::SetLayer(*top, "No such layer", false);
    EXPECT_EQ(top->Layer(), 9);
    EXPECT_EQ(grandchild->Layer(), 9);
}

TEST_F(MathHelperNodes, GivesTheParticleLayerOnlyToTheTopNodesOwnParticles) {
    const Ref<Node> top = Node::Create("Top");
    top->AddComponent<ParticleSystem>();
    const Ref<Node> sparks = Node::Create("Sparks", top);
    sparks->AddComponent<ParticleSystem>();
    const Ref<Node> plain = Node::Create("Plain", sparks);

    // The second layer goes to top because it carries particles itself. Sparks has particles too
    // but gets the first layer, as plain does below it.
    MathHelper::SetLayer(*top, "UI", "Particles", false);
    EXPECT_EQ(top->Layer(), 11);
    EXPECT_EQ(sparks->Layer(), 5);
    EXPECT_EQ(plain->Layer(), 5);

    MathHelper::SetLayer(*top, 0, 1, true);
    EXPECT_EQ(top->Layer(), 11);
    // One unknown name is enough to keep top at 11, though "UI" is known.
    MathHelper::SetLayer(*top, "UI", "No such layer", false);
    EXPECT_EQ(top->Layer(), 11);
    const Ref<Node> lone = Node::Create("Lone");
    MathHelper::SetLayer(*lone, 8, 11, false);
    EXPECT_EQ(lone->Layer(), 8);
}

TEST_F(MathHelperNodes, FindsSubObjectsDepthFirst) {
    const Ref<Node> top = Node::Create("Top");
    const Ref<Node> first = Node::Create("First", top);
    const Ref<Node> second = Node::Create("Second", top);
    // Lies a level deeper than the other Target but under First, so a depth-first search meets it
    // earlier; a breadth-first one would return shallow.
    const Ref<Node> deep = Node::Create("Target", Node::Create("Middle", first));
    const Ref<Node> shallow = Node::Create("Target", second);

    EXPECT_EQ(MathHelper::FindSubObject(*top, "Target").Get(), deep.Get());
    EXPECT_EQ(MathHelper::FindSubObject(*top, "Second").Get(), second.Get());
    EXPECT_EQ(MathHelper::FindSubObject(*top, "Second/Target").Get(), shallow.Get());
    // A path is looked up as it stands, never searched for below.
    EXPECT_FALSE(MathHelper::FindSubObject(*top, "Middle/Nothing"));
    EXPECT_FALSE(MathHelper::FindSubObject(*top, "Target/Target"));
    EXPECT_FALSE(MathHelper::FindSubObject(*top, "Nobody"));
}

TEST_F(MathHelperNodes, ShiftsACamerasFrustumSideways) {
    // The node's Ref is gone after this line, so the reference relies on the engine to keep the
    // camera alive.
    Camera& camera = *Node::Create("Camera")->AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.nearClip = 1;
    camera.farClip = 100;

    MathHelper::SetOffsetX(camera, 0);
    const Mat4 centred = camera.ProjectionMatrix();
    EXPECT_EQ(centred[2][0], 0.0F);
    EXPECT_FLOAT_EQ(centred[1][1], 1 / std::tan(std::numbers::pi_v<float> / 6));

    MathHelper::SetOffsetX(camera, 1);
    const Mat4 left = camera.ProjectionMatrix();
    // The skew is (right + left) / (right - left); -1 means the right edge has moved onto the
    // axis. Offset 2 gives the same matrix, so the offset is held at 1.
    EXPECT_EQ(left[2][0], -1.0F);
    MathHelper::SetOffsetX(camera, 2);
    EXPECT_EQ(camera.ProjectionMatrix(), left);
    MathHelper::SetOffsetX(camera, -1);
    EXPECT_EQ(camera.ProjectionMatrix()[2][0], 1.0F);
}

TEST_F(MathHelperNodes, SeesPointsInFrontAndInsideTheView) {
    const Ref<Node> node = Node::Create("Camera");
    // The camera looks along +z from here, which puts the origin 10 units in front and z = -20
    // behind it.
    node->SetPosition(Vec3(0, 0, -10));
    const Camera& camera = *node->AddComponent<Camera>();
    EXPECT_TRUE(MathHelper::IsInCameraView(camera, Vec3(0, 0, 0)));
    EXPECT_TRUE(MathHelper::IsInCameraView(camera, Vec3(1, -2, 30)));
    EXPECT_FALSE(MathHelper::IsInCameraView(camera, Vec3(100, 0, 0)));
    EXPECT_FALSE(MathHelper::IsInCameraView(camera, Vec3(0, 0, -20)));
    // At the camera's own depth nothing counts, whatever the projection says.
    EXPECT_FALSE(MathHelper::IsInCameraView(camera, Vec3(0.001F, 0, -10)));
}

TEST_F(MathHelperNodes, FindsTheFirstRendererParentsFirst) {
    const Ref<Node> top = Node::Create("Top");
    const Ref<Node> first = Node::Create("First", top);
    const Ref<Node> second = Node::Create("Second", top);
    EXPECT_FALSE(MathHelper::GetRendererInChildren(*top));
    const Ref<MeshRenderer> deep = Node::Create("Deep", first)->AddComponent<MeshRenderer>();
    second->AddComponent<MeshRenderer>();
    // Deep lies further down than Second's renderer, yet First's whole branch is searched before
    // Second.
    EXPECT_EQ(MathHelper::GetRendererInChildren(*top).Get(), deep.Get());
    EXPECT_EQ(MathHelper::GetMeshRendererInChildren(*top).Get(), deep.Get());
    const Ref<MeshRenderer> own = top->AddComponent<MeshRenderer>();
    EXPECT_EQ(MathHelper::GetRendererInChildren(*top).Get(), own.Get());
}

}  // namespace
}  // namespace plume::GameLogic

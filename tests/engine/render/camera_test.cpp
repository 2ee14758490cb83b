/*
 * Converts points between world, screen and viewport and holds the results against positions
 * worked out by hand, against the way back, and against a second camera made afresh. The tests get
 * their cameras from one helper, then change the camera's fields or move its node and convert
 * again straight away: no frame is run in between, so each change has to count at once. The last
 * two tests cover how the main camera is picked and how a template's text fills the fields.
 */
#include "engine/render/camera.h"

#include <functional>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/core/screen.h"
#include "support/test_engine.h"

namespace plume {
namespace {

constexpr float kClose = 1e-3F;

// The tolerance bounds each axis on its own, not the distance between the points, so a failure
// names the axis that is off.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = kClose) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public testing::Test {
protected:
    // Hands back the component, not the node: tests that move, tag or switch off the camera reach
    // its node through GetNode().
    Ref<Camera> Make(Vec3 position, Quat rotation = kNoRotation) {
        Ref<Node> node = Node::Create("Camera");
        node->SetPosition(position);
        node->SetRotation(rotation);
        return node->AddComponent<Camera>();
    }

    TestEngine engine;
};

TEST_F(CameraTest, LooksAlongItsZWithYUp) {
    Ref<Camera> camera = Make({0, 0, -10});
    // Turned into floats before halving, so that an odd size would keep its half pixel.
    const Vec2 middle = Vec2(Screen::Size()) * 0.5F;
    // The x and y are pixels, the z is the distance ahead of the camera: from z = -10 to the
    // origin that makes 10.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {middle, 10});
    // Right and up in the world are right and up on the screen.
    const Vec3 upperRight = camera->WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(upperRight.x, middle.x);
    EXPECT_GT(upperRight.y, middle.y);
    // Behind the camera is a negative distance.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -20}).z, 0);
}

TEST_F(CameraTest, ScreenAndWorldConvertBothWays) {
    // From (1, 8, -4) this direction leads to (0, 0, 1), so the three points below all lie in
    // front of the camera, between about 8 and 10 units along its view.
    Ref<Camera> camera = Make({1, 8, -4}, LookRotation(Vec3(-1, -8, 5)));
    // A viewport is a corner and a size in fractions of the screen. The third one starts a quarter
    // across and half way up and spans half of each side, so the way back has to undo both a shift
    // and a scale.
    const struct {
        Projection projection;
        Rect viewport;
    } cases[] = {{Projection::Perspective, {{0, 0}, {1, 1}}},
                 {Projection::Orthographic, {{0, 0}, {1, 1}}},
                 {Projection::Perspective, {{0.25F, 0.5F}, {0.5F, 0.5F}}}};
    for (const auto& [projection, viewport] : cases) {
        camera->projection = projection;
        camera->viewport = viewport;
        for (const Vec3 world : {Vec3(0, 0, 0), Vec3(2, 1, 3), Vec3(-3, 0.5F, -1)}) {
            const Vec3 screen = camera->WorldToScreenPoint(world);
            // The z that came out goes back in: without that distance a perspective screen point
            // would stand for a whole line of world points.
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 2e-3F);
            // The ray through the point passes through it.
            const Ray ray = camera->ScreenPointToRay(Vec2(screen));
            // Relies on a direction of unit length. The dot product is then the distance to the
            // point of the ray nearest to `world`, and the next check measures how far the ray
            // misses it.
            const float along = glm::dot(world - ray.origin, ray.direction);
            ExpectNear(ray.At(along), world, 2e-3F);
            const Vec3 fraction = camera->WorldToViewportPoint(world);
            ExpectNear(camera->ViewportToWorldPoint(fraction), world, 2e-3F);
        }
    }
}

TEST_F(CameraTest, ViewportPlacesTheScreenPoint) {
    Ref<Camera> camera = Make({0, 0, -5});
    camera->viewport = {{0.5F, 0}, {0.5F, 0.5F}};
    const Vec2 screen = Screen::Size();
    const Vec3 middle = camera->WorldToScreenPoint({0, 0, 0});
    // The viewport starts at 0.5 and is 0.5 wide, so its middle is at 0.5 + 0.25 = 0.75 of the
    // width; in height it is 0 + 0.25, counted from the bottom.
    EXPECT_NEAR(middle.x, screen.x * 0.75F, kClose);
    EXPECT_NEAR(middle.y, screen.y * 0.25F, kClose);
    EXPECT_EQ(camera->PixelRect(), (Rect{{screen.x * 0.5F, 0}, screen * 0.5F}));
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeight) {
    Ref<Camera> camera = Make({0, 0, -5});
    camera->projection = Projection::Orthographic;
    camera->orthographicSize = 2;
    // The camera sits at y = 0 and sees from -2 to 2, so y = 2 is the upper edge of the screen.
    // The point's z has no say in an orthographic view.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 2, 3}).y, static_cast<float>(Screen::Height()),
                kClose);
    // Rays are parallel.
    ExpectNear(camera->ScreenPointToRay({0, 0}).direction, kForward);
}

TEST_F(CameraTest, ACustomProjectionHoldsUntilReset) {
    Ref<Camera> camera = Make({0, 0, -10});
    const Vec3 before = camera->WorldToScreenPoint({1, 0, 0});
    // The scale is multiplied in on the right, so it acts before the projection: a point 1 to the
    // right of the axis is projected as if it were 2 to the right.
    camera->SetProjectionMatrix(glm::scale(camera->ProjectionMatrix(), Vec3(2, 1, 1)));
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, before.x);
    camera->ResetProjection();
    ExpectNear(camera->WorldToScreenPoint({1, 0, 0}), before);
}

// The conversions keep their matrices between calls: each change must still be seen at once.
TEST_F(CameraTest, ConversionsFollowEveryChangeAtOnce) {
    // Moving this node later changes the camera's place without a call on the camera or on its own
    // node, so the kept matrices must also notice what happens further up.
    Ref<Node> parent = Node::Create("Rig");
    Ref<Camera> camera = Make({0, 0, -10});
    camera->GetNode().SetParent(parent);
    const Vec3 world{1, 1, 0};
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The order matters, as each step builds on those before it: the orthographic size shows only
    // once the projection is orthographic, and the reset needs a custom projection to undo.
    const Case cases[] = {
        {"the node moved",
         [&] {
             camera->GetNode().SetPosition({0, 0, -12});
         }},
        {"the parent moved",
         [&] {
             parent->SetPosition({0.5F, 0, 0});
         }},
        {"the node turned",
         [&] { camera->GetNode().SetRotation(glm::angleAxis(0.2F, Vec3(0, 1, 0))); }},
        {"the field of view", [&] { camera->fieldOfView = 40; }},
        {"the projection", [&] { camera->projection = Projection::Orthographic; }},
        {"the orthographic size", [&] { camera->orthographicSize = 3; }},
        {"the viewport",
         [&] {
             camera->viewport = {{0, 0}, {0.5F, 1}};
         }},
        {"a custom projection",
         [&] { camera->SetProjectionMatrix(glm::ortho(-2.F, 2.F, -4.F, 4.F, 0.3F, 100.F)); }},
        {"its reset", [&] { camera->ResetProjection(); }},
    };
    for (const Case& step : cases) {
        const Vec3 before = camera->WorldToScreenPoint(world);
        step.apply();
        const Vec3 after = camera->WorldToScreenPoint(world);
        // Makes sure that the step did something. If the point stayed where it was, stale matrices
        // would pass the comparisons below.
        EXPECT_GT(glm::length(after - before), 0.01F) << step.change;
        // Made again from nothing, the conversions agree with the kept ones.
        Ref<Camera> fresh = Make(camera->GetNode().Position(), camera->GetNode().Rotation());
        fresh->projection = camera->projection;
        fresh->fieldOfView = camera->fieldOfView;
        fresh->orthographicSize = camera->orthographicSize;
        fresh->viewport = camera->viewport;
        // The matrix is handed over besides the fields, because in the custom step the fields
        // alone would give the fresh camera a different projection.
        fresh->SetProjectionMatrix(camera->ProjectionMatrix());
        ExpectNear(fresh->WorldToScreenPoint(world), after);
        ExpectNear(camera->ScreenToWorldPoint(after), world);
        fresh->GetNode().Destroy();
    }
}

TEST_F(CameraTest, MainIsTheTaggedActiveCameraOfLowestDepth) {
    // An active camera without the tag does not count, even when it is the only one.
    Make({0, 0, 0});
    EXPECT_FALSE(Camera::Main());
    Ref<Camera> far = Make({0, 0, 0});
    far->GetNode().SetTag("MainCamera");
    far->depth = 3;
    Ref<Camera> near = Make({0, 0, 0});
    near->GetNode().SetTag("MainCamera");
    near->depth = -1;
    EXPECT_EQ(Camera::Main(), near);
    // Switching off the node is enough to pass the role on to the next lowest depth, here from -1
    // to 3, with no frame in between.
    near->GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(), far);
}

TEST_F(CameraTest, TemplatesSetItsFields) {
    const std::shared_ptr<Template> eye = Template::Parse(R"({"name": "Eye", "components": {
        "Camera": {"projection": "Orthographic", "orthographicSize": 5, "clear": "DepthOnly",
                   "cullingMask": 32, "depth": 10, "viewport": [0, 0.5, 1, 0.5]}}})",
                                                          "eye.json");
    const Ref<Camera> camera = eye->Instantiate()->GetComponent<Camera>();
    // Stops the test here if the component is missing, before the reference is used.
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->projection, Projection::Orthographic);
    EXPECT_EQ(camera->clear, CameraClear::DepthOnly);
    // The 32 in the text is 1 << 5, the mask with bit 5 alone.
    EXPECT_EQ(camera->cullingMask, MaskOf(5));
    EXPECT_EQ(camera->depth, 10);
    // The four numbers are read as the corner and then the size, which makes this the upper half
    // of the screen.
    EXPECT_EQ(camera->viewport, (Rect{{0, 0.5F}, {1, 0.5F}}));
}

}  // namespace
}  // namespace plume

/*
 * Checks how a Camera turns world points into pixels, how its setters limit their input and how
 * Camera::Main picks a camera. Each test builds a small World, places camera objects through their
 * transforms and reads the result back from the camera. The projection tests pass the target size
 * with each call, so no renderer or window is involved.
 */
#include "host/scene/World.h"
#include "host/view3d/Camera.h"

#include <gtest/gtest.h>
#include <limits>

namespace brumbix::host {

namespace {

TEST(CameraProjectionTest, KnownPointsLandOnKnownPixels) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale;
        float fieldOfView;
        int width;
        int height;
        Vector3 point;
        Vector3 expected; // x from the left, y from the bottom, distance ahead
    };
    // The field of view is vertical, and the height sets the scale for both axes: x = width / 2 +
    // (right / ahead) * (height / 2) / tan(angle / 2), and y likewise with up. At 90 degrees the
    // tangent is 1, so (5, 5, 5) on a 200 by 100 target gives x = 100 + 50 = 150 and y = 50 + 50 =
    // 100. The turned camera has its right along -x, so the point 1 to the left and 5 ahead gives
    // 50 - 10 = 40.
    const Case cases[] = {
        {"centre", {}, {}, {1, 1, 1}, 90, 100, 100, {0, 0, 5}, {50, 50, 5}},
        {"top right corner", {}, {}, {1, 1, 1}, 90, 100, 100, {5, 5, 5}, {100, 100, 5}},
        {"left edge", {}, {}, {1, 1, 1}, 90, 100, 100, {-5, 0, 5}, {0, 50, 5}},
        {"below centre", {}, {}, {1, 1, 1}, 90, 100, 100, {0, -2.5f, 5}, {50, 25, 5}},
        {"wide target, square pixels", {}, {}, {1, 1, 1}, 90, 200, 100, {5, 5, 5}, {150, 100, 5}},
        {"narrow angle", {}, {}, {1, 1, 1}, 60, 100, 100, {0, 5.7735027f, 10}, {50, 100, 10}},
        {"moved camera", {1, 2, -3}, {}, {1, 1, 1}, 90, 100, 100, {1, 2, 2}, {50, 50, 5}},
        {"turned round", {0, 0, -10}, {0, 180, 0}, {1, 1, 1}, 90, 100, 100, {1, 0, -15}, {40, 50, 5}},
        {"looking down", {0, 10, 0}, {90, 0, 0}, {1, 1, 1}, 90, 100, 100, {0, 0, 2}, {50, 60, 10}},
        {"scale ignored", {}, {}, {3, 3, 3}, 90, 100, 100, {5, 5, 5}, {100, 100, 5}},
        {"behind the camera", {}, {}, {1, 1, 1}, 90, 100, 100, {0, 0, -5}, {50, 50, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& object = world.CreateObject("Camera");
        object.GetTransform().SetLocalPosition(c.position);
        object.GetTransform().SetLocalEulerAngles(c.rotation);
        object.GetTransform().SetLocalScale(c.scale);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetFieldOfView(c.fieldOfView);
        const Vector3 pixel = camera.WorldToScreenPoint(c.point, c.width, c.height);
        EXPECT_NEAR(pixel.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(pixel.y, c.expected.y, 1e-3f);
        // The sign must survive, since a point behind the camera can share its x and y with one in
        // front. This is also the value that shows a scale wrongly applied: dividing all three
        // coordinates by 3 leaves x and y as they were.
        EXPECT_NEAR(pixel.z, c.expected.z, 1e-4f);
        world.Clear();
    }
}

TEST(CameraProjectionTest, PlacementCopiedFromATransformMovesTheView) {
    World world;
    GameObject& holder = world.CreateObject("HumanManager");
    GameObject& placement = world.CreateObject("Camera_FullScreen", &holder);
    placement.GetTransform().SetLocalPosition({0, 0, -4});
    placement.GetTransform().SetLocalEulerAngles({0, 90, 0});
    Camera& camera = world.CreateObject("Main Camera").AddComponent<Camera>();
    camera.SetFieldOfView(90);
    // Local values can be copied between these objects because the holder stays at its default
    // placement and the camera has no parent, so local and world placement agree for both.
    camera.GetTransform().SetLocalPosition(placement.GetTransform().LocalPosition());
    camera.GetTransform().SetLocalEulerAngles(placement.GetTransform().LocalEulerAngles());
    camera.GetTransform().SetLocalScale(placement.GetTransform().LocalScale());
    // Facing +x from (0, 0, -4).
    const Vector3 pixel = camera.WorldToScreenPoint({3, 0, -4}, 100, 100);
    EXPECT_NEAR(pixel.x, 50, 1e-3f);
    EXPECT_NEAR(pixel.y, 50, 1e-3f);
    EXPECT_NEAR(pixel.z, 3, 1e-4f);
    world.Clear();
}

TEST(CameraTest, SettersKeepTheViewUsable) {
    World world;
    Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
    camera.SetFieldOfView(500);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), Camera::kMaxFieldOfView);
    camera.SetFieldOfView(-3);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), Camera::kMinFieldOfView);
    // NaN compares false with both limits, so a plain clamp would let it through. The angle is
    // already at the minimum here, so the check holds whether NaN is ignored or replaced by the
    // minimum.
    camera.SetFieldOfView(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(camera.FieldOfView(), Camera::kMinFieldOfView);
    camera.SetNearClipPlane(0);
    EXPECT_FLOAT_EQ(camera.NearClipPlane(), Camera::kMinNearClip);
    world.Clear();
}

TEST(CameraTest, MainIsTheFirstLiveTaggedCamera) {
    World world;
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.SetTag(Camera::kMainCameraTag);
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    GameObject& disabled = world.CreateObject("Disabled");
    disabled.SetTag(Camera::kMainCameraTag);
    disabled.AddComponent<Camera>().SetEnabled(false);
    world.CreateObject("Untagged").AddComponent<Camera>();
    GameObject& scene = world.CreateObject("Scene");
    GameObject& main = world.CreateObject("Main Camera", &scene);
    main.SetTag(Camera::kMainCameraTag);
    Camera& expected = main.AddComponent<Camera>();

    // The first three cameras each miss one condition: an active object, an enabled component, the
    // tag. The one found sits under a parent, so the search must go below the top-level objects.
    EXPECT_EQ(Camera::Main(world), &expected);
    main.SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
    // The main camera stays inactive, so this one is now the only candidate. The answer must
    // follow the current state on each call.
    hidden.SetActive(true);
    EXPECT_EQ(Camera::Main(world), hidden.GetComponent<Camera>());
    world.Clear();
}

} // namespace

} // namespace brumbix::host

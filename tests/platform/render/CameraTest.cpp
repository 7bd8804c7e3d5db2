// Screen and world conversions of the camera, and the virtual camera driving it.
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "support/EngineFixture.h"

namespace {

// Checks that the camera's conversions between world points, screen points and rays undo one
// another, that the main camera is chosen by tag and enabled state, and that virtual cameras set
// its pose. Each test builds its own cameras through the fixture. Where a virtual camera is
// involved a frame has to run first, since the pose is passed on during the frame and not when the
// rig is moved.
class CameraFixture : public pltest::EngineFixture {
protected:
    // The default tag is what lets Camera::main() find the result; a test that wants an ordinary
    // camera passes another one.
    pl::Camera& makeCamera(glm::vec3 position, glm::vec3 euler, const char* tag = "MainCamera") {
        pl::GameObject& go = pl::GameObject::create("Camera");
        go.setTag(tag);
        go.transform().setPosition(position);
        go.transform().setEulerAngles(euler);
        return go.addComponent<pl::Camera>();
    }
};

TEST_F(CameraFixture, WorldToScreenToRayRoundTrips) {
    struct Case {
        int width, height;
        glm::vec3 camPos, camEuler, world;
    };
    // Portrait and landscape sizes, with the camera level, pitched and turned on several axes, so
    // that a swapped axis or a wrong aspect ratio shows.
    const Case cases[] = {
        {540, 960, {0, 0, 0}, {0, 0, 0}, {0, 0, 10}},
        {540, 960, {0, 4.5f, -9}, {20, 0, 0}, {1.5f, 0.3f, 2}},
        {1080, 1920, {3, 2, 1}, {10, -135, 5}, {-2, 0, -3}},
        {960, 540, {-1, 8, -4}, {60, 30, 0}, {0.5f, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " world " << c.world.x << "," << c.world.y
                                        << "," << c.world.z);
        pl::Screen::setSize(c.width, c.height);
        pl::Camera& cam = makeCamera(c.camPos, c.camEuler);
        const glm::vec3 screen = cam.worldToScreenPoint(c.world);
        const glm::vec3 toPoint = c.world - c.camPos;
        // z is depth along the view direction, not the distance to the point. In the first case
        // the point is 10 straight ahead, so both are 10; off the centre line the depth is
        // smaller.
        EXPECT_NEAR(screen.z, glm::dot(toPoint, cam.transform().forward()), 1e-3f) << "depth along forward";
        const pl::Ray ray = cam.screenPointToRay(glm::vec2(screen));
        EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
        // Projects the point onto the ray. As the direction has unit length, this is the distance
        // at which the ray comes closest, so the check holds wherever the ray starts.
        const float along = glm::dot(c.world - ray.origin, ray.direction);
        EXPECT_LT(glm::distance(ray.getPoint(along), c.world), 1e-3f) << "the ray passes through the point";
        EXPECT_LT(glm::distance(cam.screenToWorldPoint(screen), c.world), 1e-3f);
        // Removed at once so that the next case starts without this camera.
        pl::destroyImmediate(&cam.gameObject());
    }
    pl::Screen::setSize(540, 960);  // Screen is class-wide and not reset with the engine
}

TEST_F(CameraFixture, RightOfTheCameraIsRightOnScreenAndUpIsUp) {
    pl::Camera& cam = makeCamera({0, 0, 0}, {0, 90, 0});  // looking along +X; its right is -Z
    const glm::vec3 centre = cam.worldToScreenPoint({10, 0, 0});
    EXPECT_NEAR(centre.x, static_cast<float>(pl::Screen::width()) * 0.5f, 1e-3f);
    EXPECT_NEAR(centre.y, static_cast<float>(pl::Screen::height()) * 0.5f, 1e-3f);
    EXPECT_GT(cam.worldToScreenPoint({10, 0, -1}).x, centre.x);
    EXPECT_GT(cam.worldToScreenPoint({10, 1, 0}).y, centre.y);
    EXPECT_LT(cam.worldToScreenPoint({-10, 0, 0}).z, 0) << "behind the camera";
}

TEST_F(CameraFixture, MainIsTheTaggedCamera) {
    makeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
    EXPECT_EQ(pl::Camera::main(), nullptr);
    pl::Camera& tagged = makeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(pl::Camera::main(), &tagged);
    // Disabling the component is enough to lose the role, and the untagged camera does not step
    // in.
    tagged.setEnabled(false);
    EXPECT_EQ(pl::Camera::main(), nullptr);
}

TEST_F(CameraFixture, VirtualCameraDrivesPoseAndFarClipIncludingAShake) {
    pl::Camera& cam = makeCamera({0, 0, 0}, {0, 0, 0});
    pl::GameObject& rig = pl::GameObject::create("VCam");
    rig.transform().setPosition({1, 5, -8});
    rig.transform().setEulerAngles({25, 10, 0});
    auto& vcam = rig.addComponent<pl::VirtualCamera>();
    vcam.farClipPlane = 120;
    runFrames(1);
    EXPECT_LT(glm::distance(cam.transform().position(), glm::vec3(1, 5, -8)), 1e-5f);
    EXPECT_LT(glm::length(cam.transform().forward() - rig.transform().forward()), 1e-5f);
    EXPECT_FLOAT_EQ(cam.farClipPlane, 120);

    pl::Tween::shakePosition(rig.transform(), 0.35f, glm::vec3(0.25f), 25, 90, false, true);
    float largest = 0;
    for (int i = 0; i < 10; ++i) {
        runFrames(1);
        // The camera must follow the shaken rig within the same frame, not one frame late.
        EXPECT_LT(glm::distance(cam.transform().position(), rig.transform().position()), 1e-5f);
        // Measured from the resting position. The largest of ten frames is kept because a shake
        // may pass close to its centre in a single one.
        largest = std::max(largest, glm::distance(cam.transform().position(), glm::vec3(1, 5, -8)));
    }
    EXPECT_GT(largest, 0.01f) << "the shake reaches the view";
}

TEST_F(CameraFixture, HighestPriorityVirtualCameraWins) {
    pl::Camera& cam = makeCamera({0, 0, 0}, {0, 0, 0});
    auto& low = pl::GameObject::create("Low").addComponent<pl::VirtualCamera>();
    low.transform().setPosition({1, 0, 0});
    auto& high = pl::GameObject::create("High").addComponent<pl::VirtualCamera>();
    high.transform().setPosition({2, 0, 0});
    // The other virtual camera keeps its default priority, which must be below 20 for this test.
    high.priority = 20;
    runFrames(1);
    // Compared exactly, as the camera must stand on the winner and not somewhere between the two.
    EXPECT_EQ(cam.transform().position().x, 2);
    high.setEnabled(false);
    runFrames(1);
    EXPECT_EQ(cam.transform().position().x, 1);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/render/RenderCamera.h"
#include "platform/Rotation.h"

namespace rr {
namespace {

Vec3 Project(const RenderCamera& camera, const Vec3& world) {
    const glm::vec4 clip = camera.viewProjection * glm::vec4(world, 1.0f);
    return Vec3(clip) / clip.w;
}

// Whatever way the camera node turns, what lies ahead is in the middle of the screen, its
// right on the right and its up at the top, and nearer things are nearer in depth.
TEST(RenderCameraTest, TheNodesAxesMapToTheScreen) {
    const Quat turns[] = {Rotation::Identity(), Rotation::Euler(50.0f, 0.0f, 0.0f),
                          Rotation::Euler(55.0f, 120.0f, 0.0f), Rotation::Ry(-90.0f)};
    for (const Quat& turn : turns) {
        SceneNode node;
        node.SetLocalPose(Vec3(3.0f, 10.0f, -4.0f), turn);
        const RenderCamera camera = RenderCamera::FromNode(node, CameraLens{}, 540.0f / 960.0f);
        const Vec3 ahead = node.WorldPosition() + node.Forward() * 10.0f;
        const Vec3 centre = Project(camera, ahead);
        EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
        EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
        EXPECT_GT(Project(camera, ahead + node.Right()).x, 0.1f);
        EXPECT_GT(Project(camera, ahead + node.Up()).y, 0.05f);
        EXPECT_LT(Project(camera, ahead - node.Forward() * 5.0f).z, centre.z);
        EXPECT_NEAR(glm::length(camera.right - node.Right()), 0.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace rr

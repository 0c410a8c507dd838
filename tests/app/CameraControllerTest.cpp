#include <gtest/gtest.h>

#include "app/CameraController.h"
#include "engine/FollowCamera.h"

namespace rr {
namespace {

TEST(CameraControllerTest, FollowsTheTrainUntilRetargetedAndBackOnReset) {
    SceneNode camera("camera");
    FollowCamera cam(camera, Vec3(0.0f, 10.0f, -5.0f), 0.0f);
    SceneNode anchor("anchor");
    SceneNode other("other");
    CameraController controller(cam);

    controller.Init(&anchor);
    EXPECT_EQ(cam.Target(), &anchor);
    controller.SetTarget(&other);
    EXPECT_EQ(cam.Target(), &other);
    EXPECT_EQ(controller.TrainTarget(), &anchor);
    controller.ResetTarget();
    EXPECT_EQ(cam.Target(), &anchor);
}

}  // namespace
}  // namespace rr

/*
 * Checks that a camera node is moved to its target's position plus a fixed offset, at once when
 * damping is zero and gradually otherwise.
 */
#include <gtest/gtest.h>

#include "engine/FollowCamera.h"

namespace rr {
namespace {

TEST(FollowCameraTest, WithoutDampingTheCameraSitsOnTargetPlusOffset) {
    SceneNode camera("camera"), target("target");
    FollowCamera follow(camera, {0, 10, -5}, 0.0f);
    follow.Update(0.016f);
    // With no target an update leaves the camera where it was, here at the origin, and does not
    // apply the offset.
    EXPECT_EQ(camera.WorldPosition(), Vec3(0));

    follow.Follow(&target);
    EXPECT_EQ(follow.Target(), &target);
    target.SetLocalPosition({3, 0, 4});
    follow.Update(0.016f);
    EXPECT_EQ(camera.WorldPosition(), Vec3(3, 10, -1));

    follow.Follow(nullptr);
    target.SetLocalPosition({100, 0, 0});
    follow.Update(0.016f);
    EXPECT_EQ(camera.WorldPosition(), Vec3(3, 10, -1));
}

TEST(FollowCameraTest, DampedCameraApproachesTheSameWayHoweverFramesAreSliced) {
    SceneNode target("target");
    target.SetLocalPosition({10, 0, 0});
    SceneNode slow("slow"), fast("fast");
    FollowCamera oneStep(slow, {0, 0, 0}, 0.5f);
    FollowCamera manySteps(fast, {0, 0, 0}, 0.5f);
    oneStep.Follow(&target);
    manySteps.Follow(&target);
    oneStep.Update(0.5f);
    // Fifty steps of 0.01 s cover the same 0.5 s as the single step, so a fixed fraction per frame
    // would fail here.
    for (int i = 0; i < 50; ++i)
        manySteps.Update(0.01f);
    EXPECT_GT(slow.WorldPosition().x, 0.0f);
    EXPECT_LT(slow.WorldPosition().x, 10.0f);
    EXPECT_NEAR(slow.WorldPosition().x, fast.WorldPosition().x, 1e-3f);

    oneStep.Snap();
    EXPECT_EQ(slow.WorldPosition(), Vec3(10, 0, 0));
}

}  // namespace
}  // namespace rr

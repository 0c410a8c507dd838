#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/Rotation.h"

namespace rr {
namespace {

void ExpectVecNear(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Angles in degrees agree when they differ by a whole turn; asin near 90 loses digits.
void ExpectAnglesNear(const Vec3& actual, const Vec3& expected) {
    for (int i = 0; i < 3; ++i) {
        const float diff = std::remainder(actual[i] - expected[i], 360.0f);
        EXPECT_NEAR(diff, 0.0f, 1e-3f)
            << "axis " << i << ": " << actual[i] << " vs " << expected[i];
    }
}

// Two quaternions are one rotation when they agree up to sign.
void ExpectSameRotation(const Quat& a, const Quat& b, const char* what) {
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f) << what;
}

TEST(RotationTest, RyTurnsForwardTowardsRight) {
    ExpectVecNear(Rotation::Rotate(Rotation::Ry(90), Vec3(0, 0, 1)), Vec3(1, 0, 0), "Ry(90) z");
    ExpectVecNear(Rotation::Rotate(Rotation::Ry(90), Vec3(1, 0, 0)), Vec3(0, 0, -1), "Ry(90) x");
    ExpectVecNear(Rotation::Rotate(Rotation::Ry(-90), Vec3(0, 0, 1)), Vec3(-1, 0, 0), "Ry(-90)");
    ExpectVecNear(Rotation::Rotate(Rotation::Ry(180), Vec3(2, 3, 1)), Vec3(-2, 3, -1), "Ry(180)");
    ExpectSameRotation(Rotation::Ry(37), Rotation::Euler(0, 37, 0), "Ry is Euler about y");
}

TEST(RotationTest, LookRotationTurnsForwardToTheDirectionWithUpKept) {
    const Vec3 directions[] = {{1, 0, 0}, {0, 0, -1}, {3, 0, 4},        {-1, 2, 0.5f},
                               {0, 1, 0}, {0, -5, 0}, {0.0f, 1, 1e-4f}, {0, 0, 7}};
    for (const Vec3& d : directions) {
        const Quat q = Rotation::LookRotation(d);
        ExpectVecNear(Rotation::Rotate(q, Vec3(0, 0, 1)), glm::normalize(d), "forward");
        const Vec3 up = Rotation::Rotate(q, Vec3(0, 1, 0));
        // The turned up stays in the plane of the world up and the direction, upward side.
        EXPECT_NEAR(glm::dot(up, glm::cross(Vec3(0, 1, 0), glm::normalize(d))), 0.0f, 1e-4f);
        if (std::fabs(glm::normalize(d).y) < 0.99f) {
            EXPECT_GT(up.y, 0.0f);
        }
    }
    ExpectSameRotation(Rotation::LookRotation(Vec3(0, 0, 1)), Rotation::Identity(), "ahead");
    ExpectSameRotation(Rotation::LookRotation(Vec3(1, 0, 0)), Rotation::Ry(90), "right");
    ExpectSameRotation(Rotation::LookRotation(Vec3(0, 0, 0)), Rotation::Identity(), "zero");
    ExpectSameRotation(Rotation::LookRotation(Vec3(NAN, 0, 1)), Rotation::Identity(), "nan");

    // An up along the direction, or no up at all, falls back to the world up.
    const Vec3 ups[] = {{0, 0, 1}, {0, 0, 0}, {0, 0, -1}};
    for (const Vec3& up : ups) {
        for (const Vec3& d : {Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            const Quat q = Rotation::LookRotation(d, up);
            ExpectVecNear(Rotation::Rotate(q, Vec3(0, 0, 1)), d, "odd up, forward");
            ExpectVecNear(Rotation::Rotate(q, Vec3(0, 1, 0)), Vec3(0, 1, 0), "odd up, up");
        }
    }
}

// The world-up look is built from half angles rather than a basis. Wherever a half-angle formula
// could cancel (nearly ahead, behind, straight up or down) it must still turn forward onto the
// direction and right onto the horizontal right of it, and away from the poles it must give the
// basis's quaternion sign included, since a slerp or a saved pose sees the sign.
TEST(RotationTest, LookRotationWithTheWorldUpMatchesTheBasis) {
    const Vec3 directions[] = {
        {0, 0, 1},       {1e-4f, 0, 1}, {-1e-4f, 0, 1},     {0, 0, -1},        {1e-4f, 0, -1},
        {-1e-4f, 0, -1}, {2e-3f, 1, 0}, {0, -1, 3e-3f},     {-1, 0, 0},        {0.3f, -0.2f, -5},
        {-7, 3, 0.01f},  {1, 1e-4f, 1}, {0.5f, 0.4f, 0.3f}, {-2, -0.7f, 0.6f}, {4, -9, -1}};
    for (const Vec3& d : directions) {
        SCOPED_TRACE(::testing::Message() << d.x << " " << d.y << " " << d.z);
        const Vec3 n = glm::normalize(d);
        const Quat q = Rotation::LookRotation(d);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        ExpectVecNear(Rotation::Rotate(q, Vec3(0, 0, 1)), n, "forward");
        ExpectVecNear(Rotation::Rotate(q, Vec3(1, 0, 0)), glm::normalize(Vec3(n.z, 0, -n.x)),
                      "right");
        if (std::fabs(n.y) < 0.9f) {
            const Quat basis = glm::normalize(glm::quatLookAtLH(n, Vec3(0, 1, 0)));
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(q[i], basis[i], 2e-5f) << "component " << i;
        }
    }
}

TEST(RotationTest, EulerAnglesRoundTrip) {
    const Vec3 angles[] = {{0, 0, 0},     {10, 20, 30},   {0, 270, 0},   {350, 15, 200},
                           {45, 135, 90}, {89, 300, 359}, {271, 180, 1}, {0, 359.5f, 0}};
    for (const Vec3& e : angles) {
        ExpectAnglesNear(Rotation::EulerAngles(Rotation::Euler(e)), e);
    }
    // Angles outside the canonical range come back as another set for the same rotation.
    const Vec3 odd[] = {{120, 10, 20}, {-30, -40, 400}, {90, 30, 60}, {-90, 10, 0}};
    for (const Vec3& e : odd) {
        const Vec3 back = Rotation::EulerAngles(Rotation::Euler(e));
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        ExpectSameRotation(Rotation::Euler(back), Rotation::Euler(e), "same rotation");
    }
    // Euler applies z, then x, then y.
    const Quat q = Rotation::Euler(90, 90, 0);
    ExpectVecNear(Rotation::Rotate(q, Vec3(0, 0, 1)), Vec3(0, -1, 0), "x then y");
    ExpectVecNear(Rotation::Rotate(q, Vec3(0, 1, 0)), Vec3(1, 0, 0), "x then y, up");
}

}  // namespace
}  // namespace rr

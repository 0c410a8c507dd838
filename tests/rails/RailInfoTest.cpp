#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Random.h"
#include "platform/Rotation.h"
#include "rails/RailInfo.h"

namespace rr {
namespace {

constexpr float kTol = 1e-5f;
constexpr float kS = 0.70710678f;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// A middle rail between two neighbours, on cells one world unit apart. The world origin is
// shifted away from the index origin so that a formula using one for the other shows.
struct RailFixture : testing::Test {
    static Vec3 Pose(Int2 i) {
        return Vec3(static_cast<float>(i.x) + 10.0f, 0.0f, static_cast<float>(i.y) - 3.0f);
    }

    RailPtr Make(Int2 i) {
        auto rail = std::make_shared<RailInfo>(i, Pose(i), random);
        rails.push_back(rail);
        return rail;
    }

    // The middle rail linked to a previous rail one step prevStep away and a next rail one
    // step nextStep away, built as a captured cell is built.
    RailInfo& Between(Int2 prevStep, Int2 nextStep) {
        const RailPtr next = Make(center + nextStep);
        const RailPtr prev = Make(center + prevStep);
        auto rail =
            std::make_shared<RailInfo>(center, Pose(center), next.get(), prev.get(), random);
        rails.push_back(rail);
        return *rail;
    }

    Random random{7};
    const Int2 center{5, 5};
    const Vec3 pos = Pose(center);
    std::vector<RailPtr> rails;
};

TEST_F(RailFixture, StraightRailsTable) {
    struct Case {
        Int2 dn;
        std::int32_t angle;
        Vec3 p0, p2, outside, border;
    };
    const Case cases[] = {
        {{0, 1}, 0, {0, 0, -0.5f}, {0, 0, 0.5f}, {-1, 0, 0}, {1, 0, 0}},
        {{1, 0}, 90, {-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 0, 1}, {0, 0, -1}},
        {{0, -1}, 180, {0, 0, 0.5f}, {0, 0, -0.5f}, {1, 0, 0}, {-1, 0, 0}},
        {{-1, 0}, 270, {0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, -1}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        RailInfo& rail = Between(-c.dn, c.dn);
        EXPECT_EQ(rail.GetRailType(), RailType::Straight);
        EXPECT_EQ(rail.angle(), c.angle);
        EXPECT_FALSE(rail.IsInverted());
        EXPECT_EQ(rail.NextRailIndex(), center + c.dn);
        EXPECT_EQ(rail.PrevRailIndex(), center - c.dn);
        ExpectNear(rail.P0() - pos, c.p0);
        ExpectNear(rail.P1(), pos);
        ExpectNear(rail.P2() - pos, c.p2);
        ASSERT_EQ(rail.GetOutsideDirection().size(), 1u);
        ExpectNear(rail.GetOutsideDirection()[0], c.outside);
        ExpectNear(rail.GetPlayerBorderPoint(), c.border);
        ExpectNear(rail.minOutsidePropDirection, c.outside);
        ExpectNear(rail.maxOutSidePropDirection, c.outside);
        // t runs from the previous rail's edge to the next rail's edge and stops there.
        ExpectNear(rail.CalculatePosition(0.0f), rail.P0());
        ExpectNear(rail.CalculatePosition(0.25f) - pos, c.p0 * 0.5f);
        ExpectNear(rail.CalculatePosition(1.0f), rail.P2());
        ExpectNear(rail.CalculatePosition(1.5f), rail.P2());
        ExpectNear(rail.CalculatePosition(-0.2f), rail.P0());
    }
}

TEST_F(RailFixture, CornerRailsTable) {
    // sideA is where P0 lies and sideB where P2 lies; a corner is inverted when the previous
    // rail is on the P2 side.
    struct Case {
        Int2 sideA, sideB;
        std::int32_t angle;
        Vec3 p0, p2;
        Vec3 outside[3];
        Vec3 outsideInverted[3];
    };
    const Case cases[] = {
        {{0, -1},
         {1, 0},
         0,
         {0, 0, -0.5f},
         {0.5f, 0, 0},
         {{-1, 0, 0}, {0, 0, 1}, {-kS, 0, kS}},
         {{1, 0, 0}, {0, 0, -1}, {kS, 0, -kS}}},
        {{-1, 0},
         {0, -1},
         90,
         {-0.5f, 0, 0},
         {0, 0, -0.5f},
         {{0, 0, 1}, {1, 0, 0}, {kS, 0, kS}},
         {{0, 0, -1}, {-1, 0, 0}, {-kS, 0, -kS}}},
        {{0, 1},
         {-1, 0},
         180,
         {0, 0, 0.5f},
         {-0.5f, 0, 0},
         {{1, 0, 0}, {0, 0, -1}, {kS, 0, -kS}},
         {{-1, 0, 0}, {0, 0, 1}, {-kS, 0, kS}}},
        {{1, 0},
         {0, 1},
         270,
         {0.5f, 0, 0},
         {0, 0, 0.5f},
         {{0, 0, -1}, {-1, 0, 0}, {-kS, 0, -kS}},
         {{0, 0, 1}, {1, 0, 0}, {kS, 0, kS}}},
    };
    for (const Case& c : cases) {
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(testing::Message() << "angle " << c.angle << " inverted " << inverted);
            const Int2 prevStep = inverted ? c.sideB : c.sideA;
            const Int2 nextStep = inverted ? c.sideA : c.sideB;
            RailInfo& rail = Between(prevStep, nextStep);
            EXPECT_EQ(rail.GetRailType(), RailType::Cone);
            EXPECT_EQ(rail.angle(), c.angle);
            EXPECT_EQ(rail.IsInverted(), inverted);
            ExpectNear(rail.P0() - pos, c.p0);
            ExpectNear(rail.P1(), pos);
            ExpectNear(rail.P2() - pos, c.p2);
            const Vec3* expected = inverted ? c.outsideInverted : c.outside;
            ASSERT_EQ(rail.GetOutsideDirection().size(), 3u);
            for (int i = 0; i < 3; ++i)
                ExpectNear(rail.GetOutsideDirection()[i], expected[i]);
            ExpectNear(rail.GetPlayerBorderPoint(), -expected[2]);
            ExpectNear(rail.minOutsidePropDirection, expected[2]);
            ExpectNear(rail.maxOutSidePropDirection, expected[2]);

            const Vec3 prevEdge = pos + 0.5f * Vec3(prevStep.x, 0, prevStep.y);
            const Vec3 nextEdge = pos + 0.5f * Vec3(nextStep.x, 0, nextStep.y);
            ExpectNear(rail.CalculatePosition(0.0f), prevEdge);
            ExpectNear(rail.CalculatePosition(1.0f), nextEdge);
            ExpectNear(rail.CalculatePosition(0.5f) - pos, 0.25f * (c.p0 + c.p2));
        }
    }
}

TEST_F(RailFixture, CornerExtrapolatesOutsideZeroToOne) {
    RailInfo& rail = Between({0, -1}, {1, 0});
    ASSERT_FALSE(rail.IsInverted());
    ExpectNear(rail.CalculatePosition(0.5f) - pos, Vec3(0.125f, 0.0f, -0.125f));
    // Beyond the end edge: the parabola goes on past x = 0.5.
    ExpectNear(rail.CalculatePosition(1.2f) - pos, Vec3(0.72f, 0.0f, -0.02f));
    ExpectNear(rail.CalculatePosition(-0.2f) - pos, Vec3(0.02f, 0.0f, -0.72f));

    RailInfo& inverted = Between({1, 0}, {0, -1});
    ASSERT_TRUE(inverted.IsInverted());
    ExpectNear(inverted.CalculatePosition(0.0f) - pos, Vec3(0.5f, 0.0f, 0.0f));
    ExpectNear(inverted.CalculatePosition(1.2f) - pos, Vec3(0.02f, 0.0f, -0.72f));
}

TEST_F(RailFixture, HeadingIsAForwardDifference) {
    const Vec3 forward(0.0f, 0.0f, 1.0f);
    RailInfo& straight = Between({-1, 0}, {1, 0});
    ASSERT_EQ(straight.angle(), 90);
    // The second point is clamped to P2 and still lies ahead along the rail.
    const TPositionRotation nearEnd = straight.CalculatePositionRotation(0.995f);
    ExpectNear(nearEnd.position - pos, Vec3(0.495f, 0.0f, 0.0f));
    ExpectNear(Rotation::Rotate(nearEnd.rotation, forward), Vec3(1.0f, 0.0f, 0.0f));
    for (const float t : {1.0f, 1.5f}) {
        SCOPED_TRACE(t);
        const TPositionRotation atEnd = straight.CalculatePositionRotation(t);
        ExpectNear(atEnd.position, straight.P2());
        EXPECT_EQ(atEnd.rotation, Rotation::Identity());
    }

    // On a corner the heading at the start points from P0 towards P1.
    RailInfo& corner = Between({0, -1}, {1, 0});
    const TPositionRotation start = corner.CalculatePositionRotation(0.0f);
    ExpectNear(Rotation::Rotate(start.rotation, forward), Vec3(0.0f, 0.0f, 1.0f), 0.02f);
}

TEST_F(RailFixture, RelinkingTakesEffectOnlyAfterUpdate) {
    RailInfo& rail = Between({0, -1}, {0, 1});
    const Vec3* list = rail.GetOutsideDirection().data();
    ASSERT_EQ(rail.GetRailType(), RailType::Straight);

    const RailPtr right = Make(center + Int2(1, 0));
    rail.SetNextRail(right.get());
    EXPECT_EQ(rail.NextRailIndex(), center + Int2(1, 0));
    EXPECT_EQ(rail.GetRailType(), RailType::Straight);
    ExpectNear(rail.P2() - pos, Vec3(0.0f, 0.0f, 0.5f));

    rail.UpdateRailData();
    EXPECT_EQ(rail.GetRailType(), RailType::Cone);
    EXPECT_EQ(rail.angle(), 0);
    EXPECT_FALSE(rail.IsInverted());
    ExpectNear(rail.P2() - pos, Vec3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(rail.GetOutsideDirection().size(), 3u);
    EXPECT_EQ(rail.GetOutsideDirection().data(), list);

    // Two neighbours in a line make it straight again.
    const RailPtr left = Make(center + Int2(-1, 0));
    rail.SetPrevRail(left.get());
    rail.UpdateRailData();
    EXPECT_EQ(rail.GetRailType(), RailType::Straight);
    EXPECT_EQ(rail.angle(), 90);
    ASSERT_EQ(rail.GetOutsideDirection().size(), 1u);
    ExpectNear(rail.GetOutsideDirection()[0], Vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(rail.GetOutsideDirection().data(), list);
}

// Links the angle tables do not cover leave the rail as it was instead of half updated.
TEST_F(RailFixture, UnusableLinksLeaveTheRailUnchanged) {
    RailInfo& rail = Between({0, -1}, {0, 1});
    const RailPtr far = Make(center + Int2(0, 2));
    const RailPtr diagonal = Make(center + Int2(1, 1));
    for (IRailData* next : {far.get(), diagonal.get(), static_cast<IRailData*>(nullptr)}) {
        rail.SetNextRail(next);
        rail.UpdateRailData();
        EXPECT_EQ(rail.GetRailType(), RailType::Straight);
        EXPECT_EQ(rail.angle(), 0);
        ExpectNear(rail.P2() - pos, Vec3(0.0f, 0.0f, 0.5f));
    }
    // A null link keeps the last stored index.
    EXPECT_EQ(rail.NextRailIndex(), center + Int2(1, 1));
}

TEST_F(RailFixture, UnlinkedRailsHaveNoDerivedData) {
    RailInfo plain(center, pos, random);
    RailInfo authored(center, pos, 270, random);
    EXPECT_EQ(authored.angle(), 270);
    for (const RailInfo* rail : {&plain, &authored}) {
        EXPECT_EQ(rail->NextRail(), nullptr);
        EXPECT_EQ(rail->PrevRail(), nullptr);
        EXPECT_EQ(rail->Index(), center);
        ExpectNear(rail->position(), pos);
        EXPECT_TRUE(rail->GetOutsideDirection().empty());
        // Asked before any update, it has no side to point to.
        ExpectNear(rail->GetPlayerBorderPoint(), Vec3(0.0f));
    }
}

TEST_F(RailFixture, RandomPropDirection) {
    RailInfo& straight = Between({-1, 0}, {1, 0});
    ASSERT_EQ(straight.angle(), 90);
    for (int i = 0; i < 20; ++i)
        ExpectNear(straight.GetRandomPropDirection(), Vec3(0, 0, 1));

    // With distinct bounds it draws x, then z, from the shared generator and keeps y.
    straight.minOutsidePropDirection = Vec3(-1.0f, 0.25f, 2.0f);
    straight.maxOutSidePropDirection = Vec3(1.0f, 9.0f, 3.0f);
    Random twin{99};
    random.Seed(99);
    for (int i = 0; i < 5; ++i) {
        const float x = twin.Range(-1.0f, 1.0f);
        const float z = twin.Range(2.0f, 3.0f);
        const Vec3 v = straight.GetRandomPropDirection();
        EXPECT_FLOAT_EQ(v.x, x);
        EXPECT_FLOAT_EQ(v.y, 0.25f);
        EXPECT_FLOAT_EQ(v.z, z);
    }
}

}  // namespace
}  // namespace rr

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrainRig.h"
#include "rails/IRailData.h"

namespace rr::test {
namespace {

// Checks both the logical place, rail and parameter, and the node's world position. The rail must
// not be null, because it is dereferenced after the comparison. A failed assertion leaves this
// helper but not the calling test.
void ExpectStandsAt(const ITrainMover& mover, IRailData* rail, float t) {
    ASSERT_EQ(mover.currentRail(), rail);
    EXPECT_NEAR(mover.current_t(), t, 1e-4f);
    // Uses the mover's own parameter, so the small tolerance on t does not add to the position
    // error.
    const Vec3 expected = rail->CalculatePosition(mover.current_t());
    const Vec3 at = mover.transform()->WorldPosition();
    EXPECT_NEAR(at.x, expected.x, 1e-4f);
    EXPECT_NEAR(at.y, expected.y, 1e-4f);
    EXPECT_NEAR(at.z, expected.z, 1e-4f);
}

struct MoveCase {
    std::string name;
    float speed;
    float deltaTime;
    std::size_t startPosition;
    float startT;
    int frames;
    // Ring position and parameter of the head after the frames.
    std::size_t endPosition;
    // Can be above 1, because growth beyond one rail per frame is kept and not thrown away.
    float endT;
    std::size_t railChanges;
};

class TrainMoveTableTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(TrainMoveTableTest, HeadPassesEveryRailItsDistanceCoversAndCarriagesFollowOneRailApart) {
    const MoveCase& c = GetParam();
    TrainRig rig;
    rig.Place({0, 0}, kRing[c.startPosition], c.startT);
    rig.movement.SetSpeed(c.speed);
    std::vector<IRailData*> entered;
    rig.head.onRailChange().Subscribe([&](IRailData* rail) { entered.push_back(rail); });
    // A node pushed aside must be placed again even when nothing moves.
    rig.headNode->SetWorldPosition(Vec3(40.0f, 0.0f, 40.0f));

    for (int i = 0; i < c.frames; ++i)
        rig.Hold(c.deltaTime);

    IRailData* headRail = rig.Rail(c.endPosition);
    ExpectStandsAt(rig.head, headRail, c.endT);
    ASSERT_EQ(entered.size(), c.railChanges);
    for (std::size_t i = 0; i < entered.size(); ++i)
        EXPECT_EQ(entered[i], rig.Rail(c.startPosition + i + 1));
    ASSERT_EQ(rig.movement.moversCount(), 3);
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectStandsAt(*rig.movement.trainMovers[i], TrainRig::Back(headRail, i), c.endT);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrainMoveTableTest,
    ::testing::Values(
        // 2 rails per second for 0.1 s from 0.9: the next rail at 0.1.
        MoveCase{"SpeedTwoFromNineTenths", 2.0f, 0.1f, 3, 0.9f, 1, 4, 0.1f, 1},
        // A growth of 2.5 passes two rails and keeps 0.5 on the second.
        MoveCase{"TwoRailsInOneFrame", 25.0f, 0.1f, 0, 0.0f, 1, 2, 0.5f, 2},
        // The next frame goes on from the remainder: 0.5 + 2.5 passes three more.
        MoveCase{"RemainderCarriesIntoTheNextFrame", 25.0f, 0.1f, 0, 0.0f, 2, 5, 0.0f, 5},
        // Exactly one rail a frame, the speed at which a frame of 1/60 s covers a whole rail.
        MoveCase{"OneRailAFrame", 60.0f, 1.0f / 60.0f, 1, 0.25f, 3, 4, 0.25f, 3},
        // The fastest train the designer ranges allow, in the longest frame the desktop plays:
        // 450 rails a second for 0.1 s laps the ring of eight five times and five rails more.
        MoveCase{"FastestTrainInALongFrame", 450.0f, 0.1f, 0, 0.5f, 1, 45, 0.5f, 45},
        // Speed 0 places the train again and moves nothing.
        MoveCase{"SpeedZero", 0.0f, 0.1f, 5, 0.3f, 3, 5, 0.3f, 0},
        // A long run crosses every corner of the ring and laps it.
        MoveCase{"FullLapAcrossCorners", 2.0f, 0.1f, 6, 0.25f, 45, 7, 0.25f, 9}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// A save of an older build kept in the parameter the rails a fast train still had to pass;
// the head passes them as it is placed, and the carriages stand behind it on the loop.
TEST(TrainMovementTest, AStoredParameterOfOneOrMoreIsPassedWhenTheTrainIsPlaced) {
    struct Case {
        float storedT;
        std::size_t endPosition;
        float endT;
    };
    const Case cases[] = {
        {1.0f, 3, 0.0f},
        {2.25f, 4, 0.25f},
        // What such a build wrote after a while at full speed: 7,800 rails, 975 laps of eight.
        {7800.5f, 2, 0.5f},
        {16777216.0f, 2, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedT);
        TrainRig rig;
        rig.Place({1, 0}, kRing[2], c.storedT);
        IRailData* headRail = rig.Rail(c.endPosition);
        ExpectStandsAt(rig.head, headRail, c.endT);
        ASSERT_EQ(rig.Levels(), (std::vector<std::int32_t>{1, 0}));
        for (std::size_t i = 1; i < 3; ++i)
            ExpectStandsAt(*rig.movement.trainMovers[i], TrainRig::Back(headRail, i), c.endT);
    }
}

TEST(TrainMovementTest, CarriagesStayOneRailApartOnEveryFrameOfALap) {
    TrainRig rig;
    rig.Place({2, 1, 0, 0}, kRing[2], 0.5f);
    rig.movement.SetSpeed(3.0f);
    // Each frame adds 3 * 0.05 = 0.15, so 60 frames cover nine rails, one more than a full lap of
    // eight.
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        rig.Hold(0.05f);
        IRailData* rail = rig.head.currentRail();
        for (std::size_t i = 1; i < rig.movement.trainMovers.size(); ++i) {
            // Follows the rail links back from the head one step per mover, which checks the
            // spacing across the point where the ring closes.
            rail = rail->PrevRail();
            ExpectStandsAt(*rig.movement.trainMovers[i], rail, rig.head.current_t());
        }
    }
}

TEST(TrainMovementTest, IgnoreMoveAndAnUnplacedHeadMoveNothing) {
    TrainRig rig;
    rig.movement.SetSpeed(2.0f);
    // No train has been placed, so this frame must pass without touching a rail.
    rig.Hold(0.1f);
    EXPECT_EQ(rig.head.currentRail(), nullptr);

    rig.Place({0}, kRing[1], 0.2f);
    rig.movement.SetIgnoreMove(true);
    rig.Hold(0.1f);
    EXPECT_EQ(rig.head.currentRail(), rig.Rail(1));
    EXPECT_FLOAT_EQ(rig.head.current_t(), 0.2f);
}

TEST(TrainMovementTest, NewCarriagesJoinOneRailBehindTheLastMover) {
    TrainRig rig;
    // Movement setup places the head only, so each carriage added below takes its place from the
    // mover in front of it.
    rig.movement.SetupTrainData(TrainSaveData({}, kRing[4], 0.7f));
    rig.carriages.AddCarriage(0, false);
    ExpectStandsAt(*rig.movement.trainMovers[1], rig.Rail(3), 0.7f);
    rig.carriages.AddCarriage(0, false);
    ExpectStandsAt(*rig.movement.trainMovers[2], rig.Rail(2), 0.7f);
}

TEST(TrainMovementTest, RemovingAMiddleCarriageClosesTheGapAndTheLastMovesNobody) {
    TrainRig rig;
    rig.Place({0, 0, 0}, kRing[5], 0.4f);
    auto list = rig.carriages.Carriages();
    // The third carriage keeps its own parameter when it closes up.
    list[2]->SetupPosition(list[2]->currentRail(), 0.9f);

    rig.carriages.RemoveCarriage(list[1]);
    ASSERT_EQ(rig.movement.moversCount(), 3);
    EXPECT_EQ(rig.movement.trainMovers[2], list[2].get());
    ExpectStandsAt(*list[2], rig.Rail(3), 0.9f);

    const Vec3 before = list[0]->transform()->WorldPosition();
    rig.carriages.RemoveCarriage(list[2]);
    ASSERT_EQ(rig.movement.moversCount(), 2);
    EXPECT_EQ(list[0]->transform()->WorldPosition(), before);
    EXPECT_EQ(list[0]->currentRail(), rig.Rail(4));
}

// The index is a whole-number division: 5 movers / 5 = 1 picks the first carriage, and 4 / 5 = 0
// picks the head. The local position is zero both times, so the anchor sits exactly on its mover.
TEST(TrainMovementTest, CameraAnchorHangsOnMoverCountOverFive) {
    TrainRig rig;
    rig.Place({0, 0, 0, 0}, kRing[0], 0.5f);
    ASSERT_EQ(rig.movement.moversCount(), 5);
    EXPECT_EQ(rig.camPose->Parent(), rig.movement.trainMovers[1]->transform());
    EXPECT_EQ(rig.camPose->LocalPosition(), Vec3(0.0f));

    rig.carriages.RemoveCarriage(rig.carriages.Carriages()[3]);
    EXPECT_EQ(rig.camPose->Parent(), rig.headNode);
    EXPECT_EQ(rig.camPose->LocalPosition(), Vec3(0.0f));
}

TEST(TrainMovementTest, SortedCarriagesTakeTheirNewSlotsKeepingTheirParameters) {
    TrainRig rig;
    rig.Place({0, 1, 0}, kRing[6], 0.6f);
    // A copy in the old order, used at the end to show that the former second carriage is now
    // first.
    const auto before = rig.carriages.Carriages();
    rig.carriages.SortCarriages();

    EXPECT_EQ(rig.Levels(), (std::vector<std::int32_t>{1, 0, 0}));
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rig.movement.trainMovers[i + 1], rig.carriages.Carriages()[i].get());
        // With the head on 6, the three slots are positions 5, 4 and 3.
        ExpectStandsAt(*rig.movement.trainMovers[i + 1], rig.Rail(5 - i), 0.6f);
    }
    EXPECT_EQ(rig.movement.trainMovers[1], before[1].get());
}

TEST(TrainMovementTest, SetupTrainDataLogsTheCellAndPlacesOnlyTheHead) {
    TrainRig rig;
    // The two stored carriage levels are ignored at this stage; the mover count of 1 below shows
    // that the movement code creates no carriages itself.
    rig.movement.SetupTrainData(TrainSaveData({3, 3}, kRing[3], 0.25f));
    // The whole log is compared, so any extra line, such as an error, fails the test.
    EXPECT_EQ(rig.log.lines, (std::vector<CapturingLog::Line>{{false, "SAVE DATA  (2, 1)"}}));
    ExpectStandsAt(rig.head, rig.Rail(3), 0.25f);
    EXPECT_EQ(rig.movement.moversCount(), 1);
}

struct BadCellCase {
    std::string name;
    // Nothing: the level has no start data.
    std::optional<Int2> startCell;
    Int2 expectedCell;
};

class BadSavedHeadCellTest : public ::testing::TestWithParam<BadCellCase> {};

TEST_P(BadSavedHeadCellTest, HeadStartsOnTheStartCellOrTheFirstRailAndAnErrorIsLogged) {
    const BadCellCase& c = GetParam();
    TrainRig rig;
    if (c.startCell) {
        auto start = std::make_shared<LevelStartData>();
        start->startTrainCell = *c.startCell;
        rig.startData.SetLevelStartData(start);
    }
    rig.Place({1, 0}, Int2{7, 9}, 0.8f);

    EXPECT_EQ(rig.head.currentRail(), rig.railManager.GetRail(c.expectedCell));
    EXPECT_FLOAT_EQ(rig.head.current_t(), 0.5f);
    EXPECT_EQ(rig.log.ErrorCount(), 1u);
    EXPECT_TRUE(rig.log.HasInfo("SAVE DATA  (7, 9)"));
    ASSERT_EQ(rig.movement.moversCount(), 3);
    EXPECT_EQ(rig.movement.trainMovers[2]->currentRail(),
              TrainRig::Back(rig.head.currentRail(), 2));
}

// Cell (2, 2) carries a rail and is used. Cell (1, 1) lies inside the loop without one, so the
// choice falls through to the first rail at (0, 0), as it does when no start data exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSavedHeadCellTest,
    ::testing::Values(BadCellCase{"StartCellIsARail", Int2{2, 2}, Int2{2, 2}},
                      BadCellCase{"StartCellInsideTheLoop", Int2{1, 1}, Int2{0, 0}},
                      BadCellCase{"NoStartData", std::nullopt, Int2{0, 0}}),
    [](const ::testing::TestParamInfo<BadCellCase>& info) { return info.param.name; });

TEST(TrainMovementTest, ASaveWithoutAnyRailLeavesTheTrainUnplacedAndSafe) {
    TrainRig rig;
    // Empty field data leaves the manager with no rails, so there is not even a first rail to fall
    // back on.
    rig.railManager.CreateRails(FieldSaveData{});
    // Cleared so that the error count covers the placing alone.
    rig.log.Clear();
    rig.Place({}, kRing[0], 0.5f);

    EXPECT_EQ(rig.head.currentRail(), nullptr);
    EXPECT_EQ(rig.log.ErrorCount(), 1u);
    rig.movement.SetSpeed(2.0f);
    // A frame with a non-zero speed checks that an unplaced head is skipped, not moved.
    rig.Hold(0.1f);
    EXPECT_EQ(rig.head.currentRail(), nullptr);
}

}  // namespace
}  // namespace rr::test

/*
 * Checks which rails the observer reports as clear while the train stands at a known place. A test
 * builds the observer over the rig's movement controller, sets the train up or leaves it unplaced,
 * then puts each of the eight rails to the predicate the observer answers. The answers are
 * compared with the ring positions listed as busy.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TrainRig.h"
#include "field/IPendingCellManager.h"
#include "train/LastCarriagePositionObserver.h"

namespace rr::test {
namespace {

// Only the predicate the observer answers.
class PredicateOnlyPendingManager final : public IPendingCellManager {
  public:
    bool Contains(const GridCell*) const override { return false; }
    PredicateEvent<bool(IRailData*)>& CheckPendingControl() override { return check; }
    Event<const GridCellPtr&>& OnPendingCellAdded() override { return added; }
    Event<const GridCellPtr&>& OnPendingCellRemoved() override { return removed; }
    void AddCell(const GridCellPtr&) override {}
    bool IsRefreshPendingCheck() const override { return false; }
    void SetIsRefreshPendingCheck(bool) override {}
    const std::vector<GridCellPtr>& PendingCells() const override { return cells; }
    void SetPendingCells(std::vector<GridCellPtr>) override {}
    void RemoveCell(const GridCellPtr&) override {}
    void CheckPendingCells() override {}

    PredicateEvent<bool(IRailData*)> check;
    Event<const GridCellPtr&> added;
    Event<const GridCellPtr&> removed;
    std::vector<GridCellPtr> cells;
};

struct ObserverCase {
    std::string name;
    // Only the number of carriages matters here, not their levels.
    std::vector<std::int32_t> carriages;
    // Ring positions of the rails that are not clear, with the head on position 4.
    std::set<std::size_t> busy;
};

class CompareNearestRailTest : public ::testing::TestWithParam<ObserverCase> {};

TEST_P(CompareNearestRailTest, RailsFromThreeAheadBackToTheLastCarriageAreNotClear) {
    const ObserverCase& c = GetParam();
    TrainRig rig;
    PredicateOnlyPendingManager pending;
    // Built before the train is placed, so its answers must follow what happens later. Declared
    // last, it is destroyed before the manager and the rig it was given.
    LastCarriagePositionObserver observer(pending, rig.movement);
    // Sets up the movement alone. Rig.Place would add a level 0 carriage for an empty list, and
    // the head could not be tested by itself.
    rig.movement.SetupTrainData(TrainSaveData({}, kRing[4], 0.5f));
    for (const std::int32_t level : c.carriages)
        rig.carriages.AddCarriage(level, false);

    for (std::size_t position = 0; position < kRing.size(); ++position) {
        SCOPED_TRACE(position);
        const bool clear = c.busy.count(position) == 0;
        // The result is an optional, so the check also fails when nobody answers.
        EXPECT_EQ(pending.check.Invoke(rig.Rail(position)), std::optional<bool>(clear));
    }
}

// Three rails ahead plus one for each mover are busy: 3 + 1 = 4 for the head alone, 3 + 3 = 6 with
// two carriages.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareNearestRailTest,
    ::testing::Values(
        // Head alone: three ahead and its own rail; the rail behind is clear.
        ObserverCase{"HeadAlone", {}, {7, 6, 5, 4}},
        // Three movers: six rails, down to the last carriage's; the rail behind it is clear.
        ObserverCase{"TwoCarriages", {0, 0}, {7, 6, 5, 4, 3, 2}}),
    [](const ::testing::TestParamInfo<ObserverCase>& info) { return info.param.name; });

TEST(LastCarriagePositionObserverTest, NoRailIsClearBeforeTheTrainIsPlaced) {
    TrainRig rig;
    PredicateOnlyPendingManager pending;
    LastCarriagePositionObserver observer(pending, rig.movement);
    for (std::size_t position = 0; position < kRing.size(); ++position)
        EXPECT_EQ(pending.check.Invoke(rig.Rail(position)), std::optional<bool>(false));
}

}  // namespace
}  // namespace rr::test

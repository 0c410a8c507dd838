#include <gtest/gtest.h>

#include <set>

#include "support/FieldFixture.h"
#include "support/FieldInvariants.h"

namespace rr::test {
namespace {

std::vector<RailSaveData> SavedRails(const FieldFixture& f) {
    return f.Saved().cellsData.rails;
}

// The save records of a loop given in travel order.
std::set<
    std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>>
Records(const std::vector<Int2>& loop) {
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                        std::int32_t>>
        out;
    const std::size_t n = loop.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Int2 next = loop[(k + 1) % n];
        const Int2 prev = loop[(k + n - 1) % n];
        out.insert({loop[k].x, loop[k].y, next.x, next.y, prev.x, prev.y});
    }
    return out;
}

auto Records(const std::vector<RailSaveData>& rails) {
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                        std::int32_t>>
        out;
    for (const auto& r : rails) {
        out.insert({r.index.x, r.index.y, r.nextNeighborIndex.x, r.nextNeighborIndex.y,
                    r.prevNeighborIndex.x, r.prevNeighborIndex.y});
    }
    return out;
}

void ExpectLoop(const FieldFixture& f, const std::vector<Int2>& loop) {
    EXPECT_EQ(f.LoopFrom(loop[0]), loop);
    EXPECT_EQ(f.LiveRails().size(), loop.size());
    EXPECT_EQ(Records(SavedRails(f)), Records(loop));
    EXPECT_EQ(SavedRails(f).size(), loop.size());
    for (const Int2 cell : loop)
        EXPECT_EQ(f.State(cell), CellState::Rail) << cell.x << "," << cell.y;
}

// A clockwise loop round the L-shaped territory {(1, 1), (2, 1), (1, 2)}.
const std::vector<Int2> kNotchLoop = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3},
                                      {2, 2}, {3, 2}, {3, 1}, {3, 0}, {2, 0}, {1, 0}};

TEST(FieldModifier, CapturingTheNotchCellCutsOffTheInnerCorner) {
    FieldFixture f;
    f.Load(FieldFixture::MakeField(5, 5, kNotchLoop));
    ASSERT_EQ(f.State({3, 3}), CellState::EnemyBorder);

    f.Capture({3, 3});

    ExpectLoop(f, {{0, 0},
                   {0, 1},
                   {0, 2},
                   {0, 3},
                   {1, 3},
                   {2, 3},
                   {3, 3},
                   {3, 2},
                   {3, 1},
                   {3, 0},
                   {2, 0},
                   {1, 0}});
    EXPECT_EQ(f.State({2, 2}), CellState::Player);
    for (const Int2 cell : {Int2{1, 1}, Int2{2, 1}, Int2{1, 2}, Int2{2, 2}}) {
        EXPECT_EQ(f.State(cell), CellState::Player);
    }
    EXPECT_EQ(f.fieldUpdates, 1);
    EXPECT_TRUE(f.fakes.fakeRails().empty());
    EXPECT_FALSE(f.borders.IsBorder(f.Cell({3, 3})));
}

// Rails on the left, right and below the captured cell (3, 4): the left and right rails
// are an opposite pair and win over the first two directions found (below, left).
TEST(FieldModifier, OppositeNeighboursAreJoinedFirst) {
    std::vector<Int2> loop;
    for (std::int32_t y = 0; y <= 6; ++y)
        loop.push_back({0, y});
    for (const Int2 c : {Int2{1, 6}, Int2{2, 6}, Int2{2, 5}, Int2{2, 4}, Int2{2, 3}, Int2{3, 3},
                         Int2{4, 3}, Int2{4, 4}, Int2{4, 5}, Int2{4, 6}, Int2{5, 6}}) {
        loop.push_back(c);
    }
    for (std::int32_t y = 6; y >= 1; --y)
        loop.push_back({6, y});
    for (std::int32_t x = 6; x >= 1; --x)
        loop.push_back({x, 0});
    FieldFixture f;
    f.Load(FieldFixture::MakeField(8, 8, loop));
    ASSERT_EQ(f.State({3, 4}), CellState::EnemyBorder);

    f.Capture({3, 4});

    std::vector<Int2> expected;
    for (const Int2 c : loop) {
        if (c == Int2{2, 3} || c == Int2{3, 3} || c == Int2{4, 3})
            continue;
        expected.push_back(c);
        if (c == Int2{2, 4})
            expected.push_back({3, 4});
    }
    ExpectLoop(f, expected);
    for (const Int2 cell : {Int2{2, 3}, Int2{3, 3}, Int2{4, 3}}) {
        EXPECT_EQ(f.State(cell), CellState::Player);
    }
    EXPECT_EQ(f.fieldUpdates, 1);
}

class SquareField : public ::testing::Test {
  protected:
    void SetUp() override { f_.Load(FieldFixture::MakeField(8, 8, square_)); }

    const std::vector<Int2> square_ = FieldFixture::Rectangle(2, 2, 4, 4);
    FieldFixture f_;
};

TEST_F(SquareField, CellNextToOneRailBecomesPlannedRail) {
    std::int32_t flags = 0;
    const Subscription counting =
        f_.fakes.onFakeRailAdded().Subscribe([&flags](const FakeRailPtr&) { ++flags; });

    f_.Capture({1, 3});

    EXPECT_EQ(f_.State({1, 3}), CellState::Player);
    ASSERT_EQ(f_.fakes.fakeRails().size(), 1u);
    const FakeRail& planned = *f_.fakes.fakeRails()[0];
    EXPECT_EQ(planned.index, (Int2{1, 3}));
    EXPECT_EQ(planned.neighbourRail(), f_.railManager.GetRail({2, 3}));
    EXPECT_FALSE(planned.isComplete);
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(f_.Saved().cellsData.fakes, (std::vector<Int2>{{1, 3}}));
    ExpectLoop(f_, square_);
    EXPECT_EQ(f_.fieldUpdates, 0);
}

// (1, 3) planned on rail (2, 3), then (1, 4) planned on the next rail (2, 4): the two are
// built together, nothing is cut off, and the loop makes a detour through them.
TEST_F(SquareField, TwoPlannedRailsSideBySideAreBuiltTogether) {
    std::int32_t removedFlags = 0;
    const Subscription counting = f_.fakes.onFakeRailRemoved().Subscribe(
        [&removedFlags](const FakeRailPtr&) { ++removedFlags; });

    f_.Capture({1, 3});
    f_.Capture({1, 4});

    std::vector<Int2> expected;
    for (const Int2 c : square_) {
        expected.push_back(c);
        if (c == Int2{2, 3}) {
            expected.push_back({1, 3});
            expected.push_back({1, 4});
        }
    }
    ExpectLoop(f_, expected);
    EXPECT_TRUE(f_.log.HasInfo("steps 0 prev (-1.50, 0.00, -0.50)"));
    EXPECT_TRUE(f_.fakes.fakeRails().empty());
    EXPECT_TRUE(f_.Saved().cellsData.fakes.empty());
    EXPECT_EQ(removedFlags, 2);
    EXPECT_EQ(f_.fieldUpdates, 1);
}

// A capture order found by the random capture test: the planned rail (10, 13) is attached
// to rail (11, 13), which a later re-routing cuts off the loop. A walk round the loop from
// that rail never comes back to the loop's rails, so pairing (10, 13) with (9, 13) is given
// up with an error line, the loop stays as it was, and the planned rail is attached to a
// rail of the loop again and built later.
TEST(FieldModifier, PairingWithARailCutOffTheLoopIsGivenUp) {
    FieldFixture f;
    f.Load(FieldFixture::MakeField(15, 16, FieldFixture::Rectangle(7, 3, 6, 9)));
    FieldInvariants invariants(f);
    const Int2 captures[] = {{6, 12},  {6, 11},  {7, 12}, {11, 12}, {6, 10},  {6, 4},
                             {6, 13},  {12, 12}, {7, 13}, {11, 13}, {8, 13},  {10, 13},
                             {7, 14},  {12, 13}, {8, 14}, {11, 14}, {8, 12},  {9, 14},
                             {12, 14}, {9, 15},  {8, 15}, {7, 15},  {10, 14}, {9, 13}};
    for (const Int2 cell : captures) {
        ASSERT_EQ(f.State(cell), CellState::EnemyBorder) << cell.x << "," << cell.y;
        f.Capture(cell);
        ASSERT_EQ(invariants.Check(), "") << "after " << cell.x << "," << cell.y;
    }

    EXPECT_EQ(f.log.ErrorCount(), 2u);  // the rebuild's "rails 26" and the given-up pairing
    EXPECT_TRUE(f.log.HasError(
        "planned rails at (10, 13) and (9, 13) not built: their rails (11, 13) and (9, 14) are "
        "not on one loop"));
    EXPECT_EQ(f.State({11, 13}), CellState::Player);
    for (const Int2 cell : {Int2{10, 13}, Int2{9, 13}}) {
        EXPECT_EQ(f.State(cell), CellState::Rail) << cell.x << "," << cell.y;
        EXPECT_FALSE(f.fakes.Contains(f.Cell(cell)));
    }
}

}  // namespace
}  // namespace rr::test

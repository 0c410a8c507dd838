/*
 * Checks the grid geometry: building cells from a field property, converting between positions and
 * indexes, the direction tables, and the number of cells a loop reaches. CreateGrid builds or
 * reuses the cells and brings the position helper up to date, so helper lookups need a CreateGrid
 * call first. Cell centres and helper positions come from separate calculations that agree for the
 * default field used here but not in general. Positions lie in the x/z plane, so the y of an index
 * corresponds to the z of a position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/CapturingLog.h"
#include "field/FieldPositionCellHelper.h"
#include "field/GridCreator.h"
#include "field/LoopReach.h"
#include "grid/DirectionHelper.h"
#include "grid/Vector4Dir.h"

namespace rr {
namespace {

// EXPECT_FLOAT_EQ allows a few units in the last place, so sums of floats need not match bit for
// bit. A failure is reported at these lines, which is why callers in loops add a trace.
void ExpectVec(const Vec3& actual, const Vec3& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// The defaults suit a 10 x 10 field of cell size 1: index 0 lies at 0 - 0.5 - 4.5 = -5 and index 9
// at 9 - 0.5 - 4.5 = 4. Other sizes keep these values unless the caller passes its own.
FieldPropertyPtr Field(std::int32_t x, std::int32_t y, float cellSize = 1.0f,
                       Vec2 startPose = Vec2(-0.5f, -0.5f), Vec2 offset = Vec2(4.5f, 4.5f)) {
    return std::make_shared<FieldProperty>(x, y, cellSize, startPose, offset);
}

// The creator and the helper wired as the field container wires them.
struct GridFixture : testing::Test {
    // Members are built in declaration order, and the helper takes the log and the creator takes
    // the helper, so this order must stay.
    CapturingLog log;
    FieldPositionCellHelper helper{log};
    GridCreator creator{helper};
};

TEST_F(GridFixture, TenByTenFieldMapsPositionsAndIndexesBothWays) {
    const GridData data = creator.CreateGrid(Field(10, 10));
    ASSERT_EQ(data.SizeX(), 10);
    ASSERT_EQ(data.SizeY(), 10);
    ExpectVec(data.At({0, 0})->centerPose, Vec3(-5.0f, 0.0f, -5.0f));
    ExpectVec(data.At({9, 9})->centerPose, Vec3(4.0f, 0.0f, 4.0f));
    ExpectVec(helper.IndexToPosition({9, 9}), Vec3(4.0f, 0.0f, 4.0f));

    for (std::int32_t x = 0; x < 10; ++x) {
        for (std::int32_t y = 0; y < 10; ++y) {
            const GridCell* cell = data.At({x, y});
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            EXPECT_EQ(cell->index, Int2(x, y));
            EXPECT_FLOAT_EQ(cell->halfSize, 0.5f);
            // A fresh cell is enemy ground with wave -1, meaning that it belongs to no wave.
            EXPECT_EQ(cell->GetCellState(), CellState::Enemy);
            EXPECT_EQ(cell->GetWaveCount(), -1);
            EXPECT_EQ(cell->enemyCount, 0);
            // With a cell size of 1 both conversions agree with the cell centres.
            ExpectVec(helper.IndexToPosition({x, y}), cell->centerPose);
            // Compares addresses: the helper must hand out the very cell in the grid, not an equal
            // copy.
            EXPECT_EQ(helper.GetcellByPose(cell->centerPose).get(), cell);
        }
    }

    struct Case {
        Vec3 pose;
        Int2 cell;
    };
    // For this field a lookup amounts to adding 5.5, clamping to 0..9 and dropping the fraction.
    // So 4.49 gives 9.99 and cell 9, -4.51 gives 0.99 and cell 0, and -4.5 gives exactly 1.0 and
    // cell 1. Positions far outside land on the nearest edge cell, and the height plays no part.
    const Case cases[] = {
        {{4.49f, 0.0f, 4.49f}, {9, 9}}, {{100.0f, 0.0f, -100.0f}, {9, 0}},
        {{-5.5f, 0.0f, -5.5f}, {0, 0}}, {{-4.51f, 0.0f, -5.0f}, {0, 0}},
        {{-4.5f, 0.0f, -5.0f}, {1, 0}}, {{-100.0f, 3.0f, 100.0f}, {0, 9}},
        {{0.0f, 0.0f, -0.51f}, {5, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pose.x << "," << c.pose.z);
        const GridCellPtr& cell = helper.GetcellByPose(c.pose);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->index, c.cell);
    }
    // Clamped lookups are ordinary results and leave no log line.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(GridFixture, PositionToCellIndexIsFractionalAndClamped) {
    creator.CreateGrid(Field(10, 10));
    // 0.25 + 5.5 = 5.75 and -2.25 + 5.5 = 3.25. The half cell contained in the 5.5 makes dropping
    // the fraction pick the nearest centre.
    const Vec2 inside = helper.PositionToCellIndex({0.25f, 7.0f, -2.25f});
    EXPECT_FLOAT_EQ(inside.x, 5.75f);
    EXPECT_FLOAT_EQ(inside.y, 3.25f);
    // The upper limit is the last index, 9, and not the size, 10, so the result can be used as an
    // index directly.
    const Vec2 off = helper.PositionToCellIndex({50.0f, 0.0f, -50.0f});
    EXPECT_FLOAT_EQ(off.x, 9.0f);
    EXPECT_FLOAT_EQ(off.y, 0.0f);
}

// The offset of the cell centres is recomputed from the size, while the position helper keeps
// mapping through the offset stored with the field.
TEST_F(GridFixture, CentresUseRecomputedOffsetHelperUsesStoredOne) {
    struct Case {
        std::int32_t x, y;
        float cellSize;
        Vec3 firstCentre, lastCentre;
    };
    // With a start pose of zero, an even axis begins at -(n - 1) * size / 2 and an odd one at -n *
    // size / 2. For 10 x 7 cells of size 2 that is -9 and -7. The last centres follow by steps of
    // the cell size: -9 + 9 * 2 = 9 and -7 + 6 * 2 = 5.
    const Case cases[] = {
        {11, 11, 1.0f, {-5.5f, 0.0f, -5.5f}, {4.5f, 0.0f, 4.5f}},
        {10, 7, 2.0f, {-9.0f, 0.0f, -7.0f}, {9.0f, 0.0f, 5.0f}},
        {1, 2, 1.0f, {-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "x" << c.y << " size " << c.cellSize);
        // Each case gets its own creator and helper, so no cells or stored values carry over from
        // the case before.
        CapturingLog caseLog;
        FieldPositionCellHelper caseHelper{caseLog};
        GridCreator caseCreator{caseHelper};
        const GridData data = caseCreator.CreateGrid(
            Field(c.x, c.y, c.cellSize, Vec2(0.0f, 0.0f), Vec2(100.0f, 200.0f)));
        ExpectVec(data.At({0, 0})->centerPose, c.firstCentre);
        ExpectVec(data.At({c.x - 1, c.y - 1})->centerPose, c.lastCentre);
        EXPECT_FLOAT_EQ(data.At({0, 0})->halfSize, c.cellSize * 0.5f);
        EXPECT_FLOAT_EQ(data.gridProperties->offset.x, 100.0f);
        // Index 1 + start 0 - offset 100 = -99, and likewise 1 - 200 = -199. The same numbers hold
        // for cell size 2, since the helper steps by one unit per index.
        ExpectVec(caseHelper.IndexToPosition({1, 1}), Vec3(-99.0f, 0.0f, -199.0f));
    }
}

TEST_F(GridFixture, SameSizeKeepsCellsAndResetsThemOtherSizesBuildNewOnes) {
    const GridData first = creator.CreateGrid(Field(10, 10));
    // This pointer is used again after the second CreateGrid, which works because a grid of the
    // same size keeps its cell objects.
    GridCell* kept = first.At({3, 4});
    kept->SetCellState(CellState::Rail);
    kept->SetWaveCount(2);
    kept->enemyCount = 7;
    first.At({0, 0})->SetCellState(CellState::Player);

    // Another start pose does not matter: the cells keep their centres.
    const GridData second =
        creator.CreateGrid(Field(10, 10, 1.0f, Vec2(20.0f, 20.0f), Vec2(0.0f, 0.0f)));
    // The container is new although the cells in it are the same objects, so the older GridData
    // sees the reset cells too.
    EXPECT_NE(second.grid, first.grid);
    for (std::int32_t x = 0; x < 10; ++x) {
        for (std::int32_t y = 0; y < 10; ++y) {
            ASSERT_EQ(second.At({x, y}), first.At({x, y}));
            EXPECT_EQ(second.At({x, y})->GetCellState(), CellState::Enemy);
            EXPECT_EQ(second.At({x, y})->GetWaveCount(), -1);
        }
    }
    // The reset covers state and wave but not the enemy count; code that reuses a grid must set
    // the count itself.
    EXPECT_EQ(kept->enemyCount, 7);
    ExpectVec(kept->centerPose, Vec3(-2.0f, 0.0f, -1.0f));
    // The helper follows the new field's stored values.
    ExpectVec(helper.IndexToPosition({0, 0}), Vec3(20.0f, 0.0f, 20.0f));

    struct Case {
        std::int32_t x, y;
    };
    // Starting from 10 x 10, each step changes a single axis, first x, then y, then x again, so a
    // size check that looked at one axis only would fail here.
    const Case resized[] = {{11, 10}, {11, 9}, {10, 9}};
    GridData previous = second;
    for (const Case& c : resized) {
        SCOPED_TRACE(testing::Message() << c.x << "x" << c.y);
        const GridData next = creator.CreateGrid(Field(c.x, c.y));
        ASSERT_EQ(next.SizeX(), c.x);
        ASSERT_EQ(next.SizeY(), c.y);
        EXPECT_NE(next.At({0, 0}), previous.At({0, 0}));
        EXPECT_EQ(next.At({0, 0})->GetCellState(), CellState::Enemy);
        previous = next;
    }
}

TEST_F(GridFixture, HelperHearsOfTheNewGridBeforeLaterSubscribers) {
    std::vector<const GridCell*> seen;
    // The lookup runs inside the callback. If the helper were told later, it would have no grid
    // yet and return null, and the comparison with cell (5, 5) would fail. Position 0 maps to 0 +
    // 5.5, hence cell 5 on both axes.
    creator.onGridCreated().Subscribe([&](const GridData& data) {
        seen.push_back(helper.GetcellByPose(Vec3(0.0f)).get());
        EXPECT_EQ(data.At({5, 5}), seen.back());
    });
    const GridData returned = creator.CreateGrid(Field(10, 10));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], returned.At({5, 5}));
}

TEST_F(GridFixture, EmptyGridGivesNoCellAndLogsTheAxis) {
    struct Case {
        std::int32_t x, y;
        const char* line;
    };
    // The x axis is tested first, so 0 x 0 reports only x. A negative size behaves as an empty
    // axis: -3 gives SizeX 0.
    const Case cases[] = {{0, 0, "null x"}, {0, 5, "null x"}, {5, 0, "null y"}, {-3, 4, "null x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "x" << c.y);
        // The log is shared by all the cases, and the check below expects exactly one line, so
        // earlier lines must go first.
        log.Clear();
        const GridData data = creator.CreateGrid(Field(c.x, c.y));
        EXPECT_EQ(data.SizeX(), c.x > 0 ? c.x : 0);
        EXPECT_EQ(helper.GetcellByPose(Vec3(0.0f)), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0], (CapturingLog::Line{false, c.line}));
    }
}

TEST(FieldPositionCellHelperTest, NoGridYetGivesNoCell) {
    CapturingLog log;
    FieldPositionCellHelper helper{log};
    // A helper that was never given a grid answers like one whose grid has no x cells: null and
    // the same log line.
    EXPECT_EQ(helper.GetcellByPose(Vec3(1.0f, 0.0f, 1.0f)), nullptr);
    EXPECT_TRUE(log.HasInfo("null x"));
}

TEST(DirectionHelperTest, TablesAndKeysOutsideThem) {
    const struct {
        Direction dir;
        // Up is +y and right is +x; the diagonals are sums of the two. Keys outside the table,
        // here 8 and -1, give a zero step.
        Int2 step;
    } steps[] = {{Direction::Up, {0, 1}},
                 {Direction::Down, {0, -1}},
                 {Direction::Left, {-1, 0}},
                 {Direction::Right, {1, 0}},
                 {Direction::UR, {1, 1}},
                 {Direction::DR, {1, -1}},
                 {Direction::UL, {-1, 1}},
                 {Direction::DL, {-1, -1}},
                 {static_cast<Direction>(8), {0, 0}},
                 {static_cast<Direction>(-1), {0, 0}}};
    for (const auto& c : steps) {
        EXPECT_EQ(DirectionHelper::GetDirection(c.dir), c.step) << static_cast<int>(c.dir);
    }

    const struct {
        Int2 step;
        // Angles run clockwise from up: up 0, right 90, down 180, left 270. Only single steps
        // along an axis have an angle; zero, diagonal and longer steps give none.
        std::optional<std::int32_t> angle;
    } linear[] = {{{0, 1}, 0},  {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270},
                  {{0, 0}, {}}, {{1, 1}, {}}, {{0, 2}, {}},   {{-2, 0}, {}}};
    for (const auto& c : linear) {
        EXPECT_EQ(DirectionHelper::GetDirectionLinearAngle(c.step), c.angle)
            << c.step.x << "," << c.step.y;
    }

    const struct {
        Vector4Dir pair;
        // A pair holds two steps that form a corner, and swapping them gives the same angle: right
        // with down is 0, left with down 90, left with up 180, right with up 270. Opposite, equal,
        // zero or longer steps form no corner and give none.
        std::optional<std::int32_t> angle;
    } cone[] = {
        {{1, 0, 0, -1}, 0},   {{0, -1, 1, 0}, 0},   {{0, 1, -1, 0}, 180}, {{-1, 0, 0, 1}, 180},
        {{-1, 0, 0, -1}, 90}, {{0, -1, -1, 0}, 90}, {{0, 1, 1, 0}, 270},  {{1, 0, 0, 1}, 270},
        {{1, 0, -1, 0}, {}},  {{0, 1, 0, 1}, {}},   {{0, 0, 0, 0}, {}},   {{2, 0, 0, 1}, {}},
    };
    for (const auto& c : cone) {
        EXPECT_EQ(DirectionHelper::GetDirectionConeAngle(c.pair), c.angle)
            << c.pair.x << "," << c.pair.y << "," << c.pair.x1 << "," << c.pair.y1;
    }
}

TEST(Vector4DirTest, TruncatesTowardZeroAndComparesAllFour) {
    // Rounding down would turn -0.9 into -1 and -1.5 into -2; truncation gives 0 and -1.
    const Vector4Dir v(1.9f, -0.9f, -1.5f, 0.2f);
    EXPECT_EQ(v, Vector4Dir(1, 0, -1, 0));
    EXPECT_FALSE(v == Vector4Dir(1, 0, -1, 1));
    EXPECT_FALSE(v == Vector4Dir(0, 0, -1, 0));
}

// The loop's reach: the territory and the loop, the cells of the waves up to the given one and
// the pending cells, and around them every neighbour, diagonals included, inside the grid.
TEST_F(GridFixture, LoopReachCountsTheTerritoryTheWavesSoFarAndTheirNeighbours) {
    const GridData data = creator.CreateGrid(Field(9, 9));
    // A 3 x 3 loop round (4, 4) with the territory inside, a first ring of wave 0 round it and
    // a second of wave 1; the cells beyond belong to no wave.
    for (std::int32_t x = 2; x <= 6; ++x) {
        for (std::int32_t y = 2; y <= 6; ++y) {
            GridCell& cell = *data.At({x, y});
            // The larger of the two distances makes the rings square, so a corner such as (2, 6)
            // lies in ring 2 together with the sides.
            const std::int32_t ring = std::max(std::abs(x - 4), std::abs(y - 4));
            if (ring == 0)
                cell.SetCellState(CellState::Player);
            else if (ring == 1)
                cell.SetCellState(CellState::Rail);
            else
                cell.SetWaveCount(0);
        }
    }
    // Draws the four sides of the square from 1 to 7; its corners are set twice to the same wave.
    for (std::int32_t k = 1; k <= 7; ++k) {
        data.At({1, k})->SetWaveCount(1);
        data.At({7, k})->SetWaveCount(1);
        data.At({k, 1})->SetWaveCount(1);
        data.At({k, 7})->SetWaveCount(1);
    }
    struct Case {
        std::int32_t lastWave;
        std::size_t pending, cells, around;
    };
    // The squares hold 9, 25, 49 and 81 cells. Up to wave -1 only territory and loop count,
    // although the outermost cells also carry wave -1. Wave 5 adds nothing to wave 1, as no cell
    // has a higher wave. Two pending cells have no position here, so each adds 1 cell and a full
    // block of 9 around: 25 + 2 = 27 and 49 + 18 = 67.
    for (const Case c : {Case{-1, 0, 9, 25}, Case{0, 0, 25, 49}, Case{1, 0, 49, 81},
                         Case{5, 0, 49, 81}, Case{0, 2, 27, 67}}) {
        const LoopReach reach = LoopReach::OfWaves(data, c.lastWave, c.pending);
        EXPECT_EQ(reach.cells, c.cells) << "up to wave " << c.lastWave;
        EXPECT_EQ(reach.cellsAround, c.around) << "up to wave " << c.lastWave;
    }
    EXPECT_EQ(LoopReach::OfWaves(GridData(), 3, 0).cells, 0u) << "no grid, no reach";
}

}  // namespace
}  // namespace rr

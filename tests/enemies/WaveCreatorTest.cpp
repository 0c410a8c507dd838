/*
 * Runs the wave creator on a real grid and checks how it hands cells out to waves. Build makes the
 * grid and stores the start data, Waves sets the rings and the zombies per cell, and Create, which
 * has to come last, raises the field-loaded event that makes the creator mark the cells and call
 * the wave controller's set-up. Results are read from the grid cells themselves, where a wave
 * count of -1 means no wave. The last test covers WaveInfo alone, without the fixture.
 */
#include <gtest/gtest.h>

#include <map>

#include "EnemyTestDoubles.h"
#include "IndexedPendingCells.h"
#include "IndexedPlannedRails.h"
#include "enemies/WaveCreator.h"
#include "enemies/WaveInfo.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/FieldPositionCellHelper.h"
#include "field/GridCreator.h"
#include "field/SaveFieldDataController.h"
#include "field/SaveStartLevelDataController.h"
#include "support/FakeLevelManager.h"

namespace rr {
namespace {

// A real grid, position lookup and stores round the wave creator, on an open square field.
struct WaveRig : testing::Test {
    CapturingLog log;
    FieldPositionCellHelper positions{log};
    GridCreator gridCreator{positions};
    SaveStartLevelDataController startData;
    MemoryKeyValueStore store;
    SaveFieldDataController fieldData{false, false, store, log};
    test::RecordingWaveController waves;
    FakeLevelManager levels;
    IndexedPendingCells pending;
    IndexedPlannedRails planned;
    // Built after the members above because it is given references to them.
    WaveCreator creator{gridCreator, startData, fieldData, positions,
                        waves,       levels,    pending,   planned};
    GridData grid;
    LevelData level;

    void Build(std::int32_t size, std::vector<Int2> starts, std::vector<Int2> ignore = {}) {
        // Size 15 gives 0.5 + 7 = 7.5, half the field's width. The division is on integers, so an
        // even size does not give half: 8 gives 3.5.
        const float off = 0.5f + static_cast<float>((size - 1) / 2);
        grid = gridCreator.CreateGrid(
            std::make_shared<FieldProperty>(size, size, 1.0f, Vec2(0, 0), Vec2(off, off)));
        for (Int2 s : starts)
            grid.At(s)->SetCellState(CellState::Rail);
        auto start = std::make_shared<LevelStartData>();
        start->startWavePositions = std::move(starts);
        start->startIgnoreCells = std::move(ignore);
        startData.SetLevelStartData(start);
    }
    void Waves(std::vector<WaveData> w) { level.waves = std::move(w); }
    void Create(bool newLevel = true) { levels.fieldLoaded.Raise(level, newLevel); }

    // Cells per wave, and the zombies they hold.
    std::map<std::int32_t, int> CellsByWave() const {
        // Counts cells, not zombies, and leaves out negative wave counts. A wave that got no cell
        // has no entry.
        std::map<std::int32_t, int> out;
        for (std::int32_t x = 0; x < grid.SizeX(); ++x)
            for (std::int32_t y = 0; y < grid.SizeY(); ++y)
                if (grid.At({x, y})->GetWaveCount() >= 0)
                    ++out[grid.At({x, y})->GetWaveCount()];
        return out;
    }
};

TEST_F(WaveRig, RingsGrowSquareFromOneStartRailAndEachWaveTakesItsRings) {
    struct Case {
        std::vector<WaveData> waves;
        std::map<std::int32_t, int> cells;
    };
    const Case cases[] = {
        // 8 round the rail; then 16, the rail itself in that ring but without a wave; then 24.
        {{{1, 5}, {1, 5}, {1, 5}}, {{0, 8}, {1, 16}, {2, 24}}},
        {{{2, 5}, {1, 5}}, {{0, 24}, {1, 24}}},
        {{{1, 5}, {2, 5}}, {{0, 8}, {1, 40}}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh grid, so no wave numbers carry over. The recorded set-ups last
        // through the whole test, which is why three flags are expected at the end.
        Build(15, {{7, 7}});
        Waves(c.waves);
        Create();
        EXPECT_EQ(CellsByWave(), c.cells);
        EXPECT_EQ(grid.At({7, 7})->GetWaveCount(), -1);
        EXPECT_EQ(grid.At({7, 7})->enemyCount, 0);
        EXPECT_EQ(grid.At({6, 6})->enemyCount, 5);
    }
    EXPECT_EQ(waves.setups, (std::vector<bool>{true, true, true}));
}

TEST_F(WaveRig, RingsStopAtTheGridsEdge) {
    Build(7, {{3, 3}});
    // Three rings take 8 + 16 + 24 = 48 cells, which with the rail fill the 7 x 7 grid, so the
    // fourth wave gets no entry.
    Waves({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    Create();
    // The third square is the grid's outermost row; nothing lies beyond it.
    EXPECT_EQ(CellsByWave(), (std::map<std::int32_t, int>{{0, 8}, {1, 16}, {2, 24}}));
}

TEST_F(WaveRig, CellsNotHeldByTheEnemyTakePartInTheRingWithoutAWave) {
    Build(15, {{7, 7}});
    grid.At({5, 7})->SetCellState(CellState::Player);
    grid.At({9, 9})->SetCellState(CellState::Rail);
    pending.indexes.insert({7, 5});
    planned.indexes.insert({9, 6});
    grid.At({9, 7})->SetCellState(CellState::EnemyBorder);
    Waves({{1, 2}, {1, 2}, {1, 2}});
    Create();
    // All four lie on the second ring, which drops from 16 cells to 12; the EnemyBorder cell on
    // the same ring keeps its wave.
    for (Int2 i : {Int2(5, 7), Int2(9, 9), Int2(7, 5), Int2(9, 6)}) {
        EXPECT_EQ(grid.At(i)->GetWaveCount(), -1) << i.x << "," << i.y;
        EXPECT_EQ(grid.At(i)->enemyCount, 0);
    }
    EXPECT_EQ(grid.At({9, 7})->GetWaveCount(), 1);
    // They still block the ring after them from coming back inwards.
    EXPECT_EQ(CellsByWave(), (std::map<std::int32_t, int>{{0, 8}, {1, 12}, {2, 24}}));
}

TEST_F(WaveRig, IgnoreCellsAndOtherStartsStayOutOfTheFirstRings) {
    // A two-rail start whose inner side is territory.
    Build(15, {{7, 7}, {7, 8}}, {{6, 7}, {6, 8}});
    grid.At({6, 7})->SetCellState(CellState::Player);
    grid.At({6, 8})->SetCellState(CellState::Player);
    Waves({{1, 1}, {1, 1}});
    Create();
    // First ring: the 3 x 4 block round both rails, less the rails and the ignore cells.
    EXPECT_EQ(CellsByWave().at(0), 8);
    EXPECT_EQ(grid.At({6, 7})->GetWaveCount(), -1);
    EXPECT_EQ(grid.At({7, 8})->GetWaveCount(), -1);
}

TEST_F(WaveRig, SavedBorderCountsOverrideTheComputedOnes) {
    Build(15, {{7, 7}});
    Waves({{1, 5}, {1, 5}});
    auto field = std::make_shared<FieldSaveData>();
    // The rings alone would give 5 zombies to (6,7) and (8,8), both in the first square; (1,1)
    // lies beyond both rings. A saved 0 counts as a value and replaces the 5.
    field->cellsData.borders = {{{6, 7}, 3}, {{8, 8}, 0}, {{1, 1}, 2}};
    fieldData.SetSaveFieldData(field);
    Create(false);
    EXPECT_EQ(grid.At({6, 7})->enemyCount, 3);
    EXPECT_EQ(grid.At({8, 8})->enemyCount, 0);
    EXPECT_EQ(grid.At({8, 8})->GetWaveCount(), 0);
    // The wave is left as the rings made it, also for a cell no ring reached.
    EXPECT_EQ(grid.At({1, 1})->enemyCount, 2);
    EXPECT_EQ(grid.At({1, 1})->GetWaveCount(), -1);
    EXPECT_EQ(waves.setups, std::vector<bool>{false});
}

TEST_F(WaveRig, ALevelWithoutWavesMarksNoCellAndStillSetsUpTheWaves) {
    Build(9, {{4, 4}});
    // Left-over values on a cell that no ring will reach: Create has to clear both the count and
    // the wave.
    grid.At({3, 3})->enemyCount = 4;
    grid.At({3, 3})->SetWaveCount(2);
    Create();
    EXPECT_TRUE(CellsByWave().empty());
    EXPECT_EQ(grid.At({3, 3})->enemyCount, 0);
    EXPECT_EQ(waves.setups, std::vector<bool>{true});
}

TEST(WaveInfoTest, CountsFollowTheListedCells) {
    GridCell a({0, 0, 0}, 0.5f, {1, 1});
    GridCell b({0, 0, 0}, 0.5f, {2, 1});
    GridCell stranger({0, 0, 0}, 0.5f, {5, 5});
    a.enemyCount = 2;
    b.enemyCount = 1;
    stranger.enemyCount = 4;
    WaveInfo wave(40);
    wave.AddCell(&a);
    // Adding a listed cell again does not list it twice, but its zombies are added again: 2 + 2 +
    // 1 = 5 left.
    wave.AddCell(&a);
    wave.AddCell(&b);
    EXPECT_EQ(wave.CellsCount(), 2);
    EXPECT_EQ(wave.enemyLeft, 5);
    EXPECT_EQ(wave.totalEnemies, 40);

    // A hit returns true only when it takes a listed cell to 0: a goes from 2 to 1, b from 1 to 0.
    // A cell that is not listed changes nothing, so 5 drops to 3.
    EXPECT_FALSE(wave.OnCellHit(&a));
    EXPECT_EQ(a.enemyCount, 1);
    EXPECT_TRUE(wave.OnCellHit(&b));
    EXPECT_EQ(b.enemyCount, 0);
    EXPECT_FALSE(wave.OnCellHit(&stranger));
    EXPECT_EQ(wave.enemyLeft, 3);

    wave.KillCell(&stranger);
    EXPECT_EQ(stranger.enemyCount, 4);
    EXPECT_EQ(wave.enemyLeft, 3);
    // Takes the 1 zombie a still holds off the 3 left and drops a from the list. The cleared b
    // stays listed until RemoveCell.
    wave.KillCell(&a);
    EXPECT_EQ(a.enemyCount, 0);
    EXPECT_EQ(wave.enemyLeft, 2);
    EXPECT_EQ(wave.cellsIndexes, std::vector<Int2>{b.index});
    wave.RemoveCell(&b);
    EXPECT_EQ(wave.CellsCount(), 0);
}

}  // namespace
}  // namespace rr

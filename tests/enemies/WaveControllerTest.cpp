/*
 * Drives a WaveController through fakes and checks which calls it makes and in what order. A rig
 * places cells with a wave number and a zombie count on the grid, sets the waves up as a new or
 * resumed level, starts the current wave and then kills zombies or captures cells. The logging
 * fakes and two event subscriptions write to one list, so an expected list fixes the order across
 * collaborators, not just within each. Cells have to be placed before set-up, which is when the
 * controller counts them.
 */
#include "enemies/WaveController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/CapturingLog.h"
#include "support/FakeLevelManager.h"
#include "support/WaveFakes.h"

namespace rr::enemyTest {
namespace {

// A wave controller over a 10 x 10 grid whose collaborators write one shared call log.
struct WaveRig {
    // Declared first because the logging fakes below are built with a reference to it and write to
    // it.
    CallLog calls;
    CapturingLog log;
    FakeGridCreator grids;
    LoggingPendingCells pending{calls};
    LoggingProgress progress{calls};
    LoggingFieldSave fieldSave{calls};
    FakeBorderStorage borders;
    LoggingEnemyController enemies{calls};
    FakeLevelManager levels;
    FakePlayerCells players;
    LoggingAnalytics analytics{calls};
    LoggingSaveLoad saves{calls};
    WaveController waves{log};
    LevelData level;

    explicit WaveRig(std::vector<std::int32_t> totals) {
        // Init connects the collaborators before the grid is announced, so the controller is there
        // to receive it. The subscriptions capture this, so a rig must stay where it was built.
        waves.Init(grids, pending, progress, fieldSave, borders, enemies, levels, players,
                   analytics, saves);
        grids.Announce(MakeUnitGrid(10, 10));
        level.enemiesPerWave = std::move(totals);
        waves.OnEnemyChange().Subscribe([this](std::int32_t killed, std::int32_t total) {
            calls.push_back("change " + std::to_string(killed) + "/" + std::to_string(total));
        });
        waves.OnWaveStart().Subscribe([this](std::int32_t wave, std::int32_t count) {
            calls.push_back("wavestart " + std::to_string(wave) + "/" + std::to_string(count));
        });
    }

    // With border false the cell still counts towards its wave's zombies at set-up, but kills on
    // it are not booked.
    GridCellPtr Cell(std::int32_t x, std::int32_t y, std::int32_t wave, std::int32_t count,
                     bool border = true) {
        const GridCellPtr& cell = grids.grid.Ptr({x, y});
        cell->SetWaveCount(wave);
        cell->enemyCount = count;
        if (border)
            borders.AddCell(cell);
        return cell;
    }
    void Resume(std::int32_t wave) {
        progress.loaded.Raise(GamePlayLoadData(wave, levels.level, std::nullopt, 0));
        waves.SetupWaves(false, level);
    }
    // Starts the current wave and forgets the calls made so far.
    void StartAndClear() {
        waves.StartWave();
        calls.clear();
    }
};

using Calls = std::vector<std::string>;

TEST(WaveController, SetupCountsTheWaveCellsAgainstTheDesignedTotal) {
    WaveRig rig({40});
    rig.Cell(1, 1, 0, 10);
    rig.Cell(1, 2, 0, 15, false);
    rig.Cell(2, 2, 0, 5)->SetCellState(CellState::Player);
    rig.Cell(3, 3, 1, 7);  // a wave the level asset gives no total for
    rig.waves.SetupWaves(true, rig.level);

    // Wave 0 has 10 + 15 = 25 zombies left, as the Player cell is not counted. The rest of the
    // designed 40 counts as killed, hence 15/40.
    EXPECT_EQ(rig.calls, (Calls{"wave 0", "change 15/40"}));
    EXPECT_EQ(rig.waves.curWave(), 0);
    EXPECT_EQ(rig.waves.CellCount(), 2);
    EXPECT_EQ(rig.waves.EnemyLeft(), 25);
    ASSERT_EQ(rig.waves.WaveTable().count(1), 1u);
    EXPECT_EQ(rig.waves.WaveTable().at(1).totalEnemies, 0);
    EXPECT_EQ(rig.waves.WaveTable().at(1).enemyLeft, 7);
}

TEST(WaveController, ResumedGamePastItsLastWaveMovesOn) {
    struct Case {
        std::int32_t storedWave;
        int nextLevels;
        std::size_t changes;
    };
    // Two totals make waves 0 and 1. Stored wave 1 is still playable and reports its progress
    // once; 2 and 7 are past the end, so the next level is asked for and nothing is logged.
    for (const Case& c : {Case{1, 0, 1}, Case{2, 1, 0}, Case{7, 1, 0}}) {
        SCOPED_TRACE(c.storedWave);
        WaveRig rig({3, 3});
        rig.Cell(1, 1, 0, 3);
        rig.Cell(5, 5, 1, 3);
        rig.Resume(c.storedWave);
        EXPECT_EQ(rig.levels.nextLevels, c.nextLevels);
        EXPECT_EQ(rig.calls.size(), c.changes);
    }
}

TEST(WaveController, WaveAllHitBeforeCompletesAtOnceWithFinishAndNoStart) {
    WaveRig rig({6, 4});
    rig.Cell(1, 1, 0, 0);
    rig.Cell(2, 1, 0, 0);
    rig.Cell(3, 3, 1, 4);
    rig.Resume(0);
    rig.calls.clear();
    rig.waves.StartWave();
    // There is no start call for wave 0: it has nothing left to kill, so it finishes, and the move
    // to wave 1 is saved before that wave is announced and its enemies are started.
    EXPECT_EQ(rig.calls, (Calls{"finish 0", "wave 1", "save", "wavestart 1/2", "change 0/4",
                                "enemies 1 4", "start 1"}));
}

TEST(WaveController, CurrentWaveWithoutCellsIsAnEmptyWave) {
    WaveRig rig({1, 1, 2});
    rig.Cell(1, 1, 0, 1);
    rig.Cell(6, 6, 2, 2);
    rig.Resume(1);
    EXPECT_EQ(rig.levels.nextLevels, 0);
    // The level gives wave 1 a total of 1, but without cells it reports 0/0.
    EXPECT_EQ(rig.calls, (Calls{"change 0/0"}));
    EXPECT_EQ(rig.waves.EnemyLeft(), 0);
    rig.calls.clear();
    rig.waves.StartWave();
    EXPECT_EQ(rig.calls, (Calls{"finish 1", "wave 2", "save", "wavestart 2/3", "change 0/2",
                                "enemies 2 2", "start 2"}));
}

TEST(WaveController, CellOfThreeIsClearedOnTheThirdKill) {
    WaveRig rig({5, 2});
    rig.Cell(4, 4, 0, 3);
    rig.Cell(5, 5, 0, 2);
    rig.Cell(6, 6, 1, 2);
    rig.waves.SetupWaves(true, rig.level);
    rig.StartAndClear();

    rig.enemies.Kill({4, 4});
    rig.enemies.Kill({4, 4});
    EXPECT_EQ(rig.calls, (Calls{"border 4,4=2", "border 4,4=1"}));
    rig.calls.clear();
    rig.enemies.Kill({4, 4});
    // The change event comes only when a cell is cleared, and then with the cell's whole count, so
    // progress jumps from 0/5 to 3/5.
    EXPECT_EQ(rig.calls, (Calls{"change 3/5", "pending 4,4", "border 4,4=0"}));
    EXPECT_EQ(rig.waves.CellCount(), 1);

    rig.calls.clear();
    rig.enemies.Kill({5, 5});
    rig.enemies.Kill({5, 5});
    // Clearing the last cell finishes the wave from inside the kill, so the next wave starts
    // before the cell's own border count of 0 is written.
    EXPECT_EQ(rig.calls,
              (Calls{"border 5,5=1", "change 5/5", "pending 5,5", "finish 0", "wave 1", "save",
                     "wavestart 1/2", "change 0/2", "enemies 1 2", "start 1", "border 5,5=0"}));
    EXPECT_EQ(rig.waves.curWave(), 1);
}

TEST(WaveController, KillsOutsideTheCurrentWaveBordersAreNotBooked) {
    WaveRig rig({3, 1});
    rig.Cell(1, 1, 0, 2);
    rig.Cell(2, 2, 0, 1, false);
    rig.Cell(3, 3, 1, 1);
    rig.Cell(4, 4, 0, 0);
    rig.waves.SetupWaves(true, rig.level);
    rig.StartAndClear();

    // In turn: a cell of the next wave, a cell of this wave outside the border, and an index off
    // the grid. These are ignored without the error that a border cell with no zombies left gives
    // below.
    rig.enemies.Kill({3, 3});
    rig.enemies.Kill({2, 2});
    rig.enemies.Kill({40, 40});
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_FALSE(rig.log.HasError("NO HIT"));
    rig.enemies.Kill({4, 4});
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_TRUE(rig.log.HasError("NO HIT"));
    EXPECT_EQ(rig.waves.EnemyLeft(), 3);
}

// A captured cell that still holds zombies leaves its wave with its whole count; the kills of
// its zombies are paid but not booked again.
TEST(WaveController, ForceSkipTakesTheCellOutOfItsWave) {
    WaveRig rig({3, 1});
    const GridCellPtr a = rig.Cell(2, 2, 0, 2);
    const GridCellPtr b = rig.Cell(3, 2, 0, 1);
    const GridCellPtr empty = rig.Cell(5, 5, 0, 0);
    rig.Cell(7, 7, 1, 1);
    rig.waves.SetupWaves(true, rig.level);
    rig.StartAndClear();

    rig.borders.RemoveCell(a);
    rig.players.AddCell(a->index);
    EXPECT_EQ(rig.calls, (Calls{"forcekill 2,2"}));
    EXPECT_EQ(rig.waves.EnemyLeft(), 1);
    EXPECT_EQ(a->enemyCount, 0);
    EXPECT_TRUE(rig.log.HasError("FORCE KILL"));

    rig.calls.clear();
    // A cell with no zombies left needs no forced kill, so capturing it makes no call and logs no
    // error; the two errors counted at the end come from a and b.
    rig.borders.RemoveCell(empty);
    rig.players.AddCell(empty->index);
    EXPECT_TRUE(rig.calls.empty());

    rig.borders.RemoveCell(b);
    rig.players.AddCell(b->index);
    EXPECT_EQ(rig.calls, (Calls{"forcekill 3,2", "finish 0", "wave 1", "save", "wavestart 1/2",
                                "change 0/1", "enemies 1 1", "start 1"}));
    EXPECT_EQ(rig.log.ErrorCount(), 2u);
}

TEST(WaveController, WavesAreStagesNumberedThroughTheLevels) {
    WaveRig rig({1, 1, 1, 1, 1});
    rig.levels.level = 2;
    rig.Cell(4, 4, 3, 1);
    rig.Resume(3);
    rig.calls.clear();
    rig.waves.StartWave();
    // Stage numbers run on from the earlier levels: 2 * 5 + 3 = 13, with five waves to a level.
    EXPECT_EQ(rig.calls.back(), "start 13");

    // Wave 4 is listed but has no cell: the level ends after wave 3.
    rig.calls.clear();
    rig.enemies.Kill({4, 4});
    // Progress still moves on to wave 4 and is saved, but no wavestart or start call follows.
    EXPECT_EQ(rig.calls,
              (Calls{"change 1/1", "pending 4,4", "finish 13", "wave 4", "save", "border 4,4=0"}));
    EXPECT_EQ(rig.levels.completed, 1);
    ASSERT_FALSE(rig.log.lines.empty());
    EXPECT_EQ(rig.log.lines.back(), (CapturingLog::Line{true, "COMPLETE ALL"}));
}

}  // namespace
}  // namespace rr::enemyTest

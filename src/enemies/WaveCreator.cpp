/*
 * Spreads a level's waves over the field in rings that grow outwards from the start positions. A
 * field load runs CreateWaves, which needs the grid already delivered by onGridCreated. It clears
 * the old marks, lays ring 1, lets GenerateWaveRepeatFromSave add the further rings, restores
 * saved border counts and hands over to the wave controller. ringOf_ holds each cell's ring
 * number, so that a ring takes a cell only once.
 */
#include "enemies/WaveCreator.h"

#include <algorithm>

#include "enemies/IWaveController.h"
#include "field/IFakeCellStorage.h"
#include "field/IFieldPositionCellHelper.h"
#include "field/IGridCreator.h"
#include "field/IPendingCellManager.h"
#include "field/ISaveFieldController.h"
#include "field/ISaveStartLevelDataController.h"
#include "grid/DirectionHelper.h"
#include "level/ILevelManager.h"

namespace rr {

namespace {

constexpr Direction kRingDirections[8] = {Direction::Up,    Direction::Down, Direction::Left,
                                          Direction::Right, Direction::UR,   Direction::DR,
                                          Direction::UL,    Direction::DL};

bool Listed(const std::vector<Int2>& list, Int2 index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

}  // namespace

WaveCreator::WaveCreator(IGridCreator& gridCreator,
                         ISaveStartLevelDataController& saveStartLevelDataController,
                         ISaveFieldController& saveFieldController,
                         IFieldPositionCellHelper& positionCellHelper,
                         IWaveController& waveController, ILevelManager& levelManager,
                         IPendingCellManager& pendingCellManager, IFakeCellStorage& fakeCellStorage)
    : saveStartLevelDataController_(saveStartLevelDataController),
      saveFieldController_(saveFieldController),
      positionCellHelper_(positionCellHelper),
      waveController_(waveController),
      pendingCellManager_(pendingCellManager),
      fakeCellStorage_(fakeCellStorage) {
    subscriptions_.Add(
        gridCreator.onGridCreated().Subscribe([this](const GridData& grid) { gridCells_ = grid; }));
    subscriptions_.Add(levelManager.OnFieldLoaded().Subscribe(
        [this](const LevelData& level, bool newLevel) { CreateWaves(level, newLevel); }));
}

// A cell that is pending or kept in the fake cell storage does not count, even while its state
// still says enemy.
bool WaveCreator::IsHeldByEnemy(const GridCell& cell) const {
    const CellState state = cell.GetCellState();
    if (state != CellState::Enemy && state != CellState::EnemyBorder)
        return false;
    return !pendingCellManager_.Contains(&cell) && !fakeCellStorage_.Contains(&cell);
}

// Reads levelData_, which is set only while CreateWaves runs, and wave must be a valid index into
// its waves. Ground the enemy does not hold gets wave -1, which keeps it out of the wave table.
void WaveCreator::Assign(GridCell& cell, std::int32_t wave) {
    if (IsHeldByEnemy(cell)) {
        cell.SetWaveCount(wave);
        cell.enemyCount = levelData_->waves[static_cast<std::size_t>(wave)].enemiesPerCell;
    } else {
        cell.enemyCount = 0;
        cell.SetWaveCount(-1);
    }
}

// The cell must lie in the grid. In a grid with SizeY 4, cell (2, 3) uses slot 2 * 4 + 3 = 11.
std::int32_t& WaveCreator::RingOf(const GridCell& cell) {
    return ringOf_[static_cast<std::size_t>(cell.index.x) *
                       static_cast<std::size_t>(gridCells_.SizeY()) +
                   static_cast<std::size_t>(cell.index.y)];
}

void WaveCreator::CreateWaves(const LevelData& level, bool newLevel) {
    const std::int32_t sizeX = gridCells_.SizeX();
    const std::int32_t sizeY = gridCells_.SizeY();
    // Without this, marks from an earlier run would survive on cells that no ring reaches this
    // time.
    for (std::int32_t x = 0; x < sizeX; ++x) {
        for (std::int32_t y = 0; y < sizeY; ++y) {
            GridCell* cell = gridCells_.At({x, y});
            cell->enemyCount = 0;
            cell->SetWaveCount(-1);
        }
    }
    levelData_ = &level;
    prelastCircle_.clear();
    lastCircle_.clear();
    // -1 means in no ring yet; the ignored cells become ring 0 and the first ring around the start
    // positions is ring 1.
    ringOf_.assign(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY), -1);
    lastRing_ = 1;

    // A level without waves has nothing to grow: the first ring would read the first wave.
    const LevelStartDataPtr& start = saveStartLevelDataController_.GetLevelStartData();
    if (start && !level.waves.empty()) {
        for (Int2 i : start->startIgnoreCells) {
            if (GridCell* cell = gridCells_.At(i)) {
                prelastCircle_.push_back(cell);
                RingOf(*cell) = 0;
            }
        }
        for (Int2 a : start->startWavePositions) {
            for (Direction k : kRingDirections) {
                const Int2 n = a + DirectionHelper::GetDirection(k);
                if (Listed(start->startIgnoreCells, n) || Listed(start->startWavePositions, n))
                    continue;
                // A start position on the grid's edge would look past it; those neighbours
                // do not exist.
                GridCell* cell = gridCells_.At(n);
                // Start positions close together share neighbours, so a cell already in ring 1 is
                // passed over.
                if (!cell || RingOf(*cell) == 1)
                    continue;
                lastCircle_.push_back(cell);
                RingOf(*cell) = 1;
                Assign(*cell, 0);
            }
        }
        for (std::size_t w = 0; w < level.waves.size(); ++w) {
            for (std::int32_t i = 0; i < level.waves[w].waveCellOffset; ++i) {
                // Ring 1 already belongs to wave 0. With offsets 2 and 3, wave 0 covers rings 1
                // and 2, and wave 1 covers rings 3, 4 and 5.
                if (w == 0 && i == 0)
                    continue;
                GenerateWaveRepeatFromSave(static_cast<std::int32_t>(w));
            }
        }
    }

    // Saved counts must replace the designed ones after the rings are marked, or Assign would
    // overwrite them, and before SetupWaves builds its table from the cells.
    if (const FieldSaveDataPtr& field = saveFieldController_.SaveFieldData()) {
        for (const BorderSaveData& border : field->cellsData.borders) {
            if (GridCell* cell = gridCells_.At(border.index))
                cell->enemyCount = border.enemyCount;
        }
    }
    waveController_.SetupWaves(newLevel, level);
    levelData_ = nullptr;
}

void WaveCreator::GenerateWaveRepeatFromSave(std::int32_t w) {
    const std::int32_t ringId = lastRing_ + 1;
    std::vector<GridCell*> ring;
    for (GridCell* c : lastCircle_) {
        for (Direction k : kRingDirections) {
            const Int2 step = DirectionHelper::GetDirection(k);
            const Vec3 at =
                c->centerPose + Vec3(static_cast<float>(step.x), 0.0f, static_cast<float>(step.y));
            GridCell* n = positionCellHelper_.GetcellByPose(at).get();
            // RingOf turns the cell's index into a slot, so a cell outside the grid has to be
            // dropped first.
            if (!n || !gridCells_.At(n->index))
                continue;
            std::int32_t& ringOf = RingOf(*n);
            // Skipping the two previous rings keeps the growth going outwards, and skipping ringId
            // drops cells this ring already took from another neighbour.
            if (ringOf == lastRing_ || ringOf == lastRing_ - 1 || ringOf == ringId)
                continue;
            // Ground that Assign leaves without a wave still joins the ring, so later rings can
            // grow across it.
            Assign(*n, w);
            ringOf = ringId;
            ring.push_back(n);
        }
    }
    prelastCircle_.assign(lastCircle_.begin(), lastCircle_.end());
    // The new ring is the edge the next call grows from; once a ring comes out empty, later calls
    // add nothing.
    lastCircle_ = std::move(ring);
    lastRing_ = ringId;
}

}  // namespace rr

/*
 * Drives a level's waves from a table that maps each wave number to its cells and zombie counts,
 * with curWave_ selecting the running one. Init wires the events, the grid must arrive before
 * SetupWaves fills the table, and StartWave then sends the current wave out. Kills come back
 * through HitCell, which passes an emptied cell to ClearCell. Once the wave has no zombies left,
 * CompleteWave saves the game and starts the next wave or ends the level.
 */
#include "enemies/WaveController.h"

#include "analytics/IAnalyticManager.h"
#include "enemies/IEnemy.h"
#include "enemies/IEnemyController.h"
#include "field/IBorderCellStorage.h"
#include "field/IGridCreator.h"
#include "field/IPendingCellManager.h"
#include "field/IPlayerCellsStorage.h"
#include "field/ISaveFieldController.h"
#include "level/ILevelManager.h"
#include "saveslots/IGameDataSaveManager.h"
#include "saveslots/ISaveLoadController.h"

namespace rr {

WaveController::WaveController(ILog& log) : log_(log) {}

void WaveController::Init(IGridCreator& gridCreator, IPendingCellManager& pendingCellManager,
                          IGameDataSaveManager& gameDataSaveManager,
                          ISaveFieldController& saveFieldController,
                          IBorderCellStorage& borderCellStorage, IEnemyController& enemyController,
                          ILevelManager& levelManager, IPlayerCellsStorage& playerCellsStorage,
                          IAnalyticManager& analyticManager,
                          ISaveLoadController& saveLoadController) {
    this->saveLoadController_ = &saveLoadController;
    this->levelManager_ = &levelManager;
    analyticManager_ = &analyticManager;
    subscriptions_.Add(playerCellsStorage.OnPlayerCellAdded().Subscribe(
        [this](Int2 index) { CheckForceSkip(index); }));
    // The end of the last wave reaches the level manager through this subscription to the class's
    // own event.
    subscriptions_.Add(
        onAllWavesComplete_.Subscribe([&levelManager] { levelManager.CompleteLevel(); }));
    enemyController_ = &enemyController;
    borderCellStorage_ = &borderCellStorage;
    waveInfo_.clear();
    gameDataSaveManager_ = &gameDataSaveManager;
    saveFieldController_ = &saveFieldController;
    subscriptions_.Add(gridCreator.onGridCreated().Subscribe(
        [this](const GridData& gridData) { gridCells_ = gridData; }));
    subscriptions_.Add(onCellClear_.Subscribe(
        [&pendingCellManager](const GridCellPtr& cell) { pendingCellManager.AddCell(cell); }));
    // -1 has no table entry, because SetFieldData skips cells marked -1; loaded data or a new
    // level replaces it.
    curWave_ = -1;
    subscriptions_.Add(gameDataSaveManager.onDataLoaded().Subscribe(
        [this](const GamePlayLoadData& data) { curWave_ = data.wave; }));
    subscriptions_.Add(enemyController.OnEnemyKill().Subscribe(
        [this](IEnemy* enemy) { HitCell(gridCells_.At(enemy->Index())); }));
}

WaveInfo* WaveController::CurrentEntry() {
    const auto it = waveInfo_.find(curWave_);
    return it == waveInfo_.end() ? nullptr : &it->second;
}

const WaveInfo* WaveController::CurrentEntry() const {
    const auto it = waveInfo_.find(curWave_);
    return it == waveInfo_.end() ? nullptr : &it->second;
}

std::int32_t WaveController::CellCount() const {
    const WaveInfo* entry = CurrentEntry();
    return entry ? entry->CellsCount() : 0;
}

std::int32_t WaveController::EnemyLeft() const {
    const WaveInfo* entry = CurrentEntry();
    return entry ? entry->enemyLeft : 0;
}

std::optional<std::int32_t> WaveController::WaveEnemies(std::int32_t wave) const {
    const auto it = waveInfo_.find(wave);
    if (it == waveInfo_.end())
        return std::nullopt;
    return it->second.totalEnemies;
}

void WaveController::RaiseEnemyChange() {
    const WaveInfo* entry = CurrentEntry();
    const std::int32_t total = entry ? entry->totalEnemies : 0;
    const std::int32_t left = entry ? entry->enemyLeft : 0;
    // Reports kills, not zombies left: a total of 20 with 5 left raises (15, 20), and a missing
    // entry raises (0, 0).
    onEnemyChange_.Raise(total - left, total);
}

void WaveController::SetupWaves(bool newLevel, const LevelData& levelData) {
    maxWaveCount_ = static_cast<std::int32_t>(levelData.enemiesPerWave.size());
    if (newLevel) {
        curWave_ = 0;
        gameDataSaveManager_->UpdateWaveData(0);
    }
    SetFieldData(levelData);
    // A save made after the last wave points one past it: with 5 waves, finishing wave 4 stores 5,
    // and loading that goes straight to the next level.
    if (curWave_ >= maxWaveCount_) {
        levelManager_->NextLevel();
        return;
    }
    RaiseEnemyChange();
}

void WaveController::SetFieldData(const LevelData& levelData) {
    waveInfo_.clear();
    const auto& totals = levelData.enemiesPerWave;
    for (std::int32_t x = 0; x < gridCells_.SizeX(); ++x) {
        for (std::int32_t y = 0; y < gridCells_.SizeY(); ++y) {
            GridCell* cell = gridCells_.At({x, y});
            // Cells without a wave and cells already the player's stay out, so a wave whose cells
            // have all been taken gets no entry.
            if (!cell || cell->GetWaveCount() == -1 || cell->GetCellState() == CellState::Player)
                continue;
            auto it = waveInfo_.find(cell->GetWaveCount());
            if (it == waveInfo_.end()) {
                // A wave the level asset gives no total for is designed as empty.
                const bool listed = cell->GetWaveCount() >= 0 &&
                                    cell->GetWaveCount() < static_cast<std::int32_t>(totals.size());
                const std::int32_t total =
                    listed ? totals[static_cast<std::size_t>(cell->GetWaveCount())] : 0;
                it = waveInfo_.emplace(cell->GetWaveCount(), WaveInfo(total)).first;
            }
            it->second.AddCell(cell);
        }
    }
}

void WaveController::StartWave() {
    WaveInfo* entry = CurrentEntry();
    // A wave without cells (none of its ring was enemy ground, or the save points past the
    // table) is played as an empty wave: it completes at once.
    if (!entry || entry->enemyLeft == 0) {
        CompleteWave(true);
        return;
    }
    onWaveStart_.Raise(curWave_, maxWaveCount_);
    RaiseEnemyChange();
    enemyController_->StartWave(curWave_, *entry);
    SentWaveEvent(true);
}

void WaveController::HitCell(GridCell* cell) {
    // A kill that arrives after its wave was completed stops here, because curWave_ has moved on.
    if (!cell || cell->GetWaveCount() != curWave_ || !CurrentEntry() ||
        !borderCellStorage_->IsBorder(cell))
        return;
    if (cell->enemyCount == 0) {
        log_.Error("NO HIT");
        return;
    }
    if (CurrentEntry()->OnCellHit(cell)) {
        RaiseEnemyChange();
        ClearCell(cell);
    }
    // Runs for every booked hit, whether or not it emptied the cell.
    saveFieldController_->ChangeBorder(cell);
}

void WaveController::ClearCell(GridCell* gridCell) {
    if (!gridCell || gridCell->GetWaveCount() != curWave_)
        return;
    WaveInfo* entry = CurrentEntry();
    if (!entry)
        return;
    // The cell leaves the entry before the event is raised, so the handlers find the table already
    // without it.
    entry->RemoveCell(gridCell);
    if (gridCells_.Contains(gridCell->index))
        onCellClear_.Raise(gridCells_.Ptr(gridCell->index));
    // The handlers may have run a whole capture; look the entry up again.
    entry = CurrentEntry();
    // If a handler already finished the wave, curWave_ selects the next entry, and one with
    // zombies left is not completed by mistake.
    if (entry && entry->enemyLeft == 0)
        CompleteWave(true);
}

void WaveController::CheckForceSkip(Int2 cellIndex) {
    GridCell* cell = gridCells_.At(cellIndex);
    if (!cell || cell->enemyCount < 1)
        return;
    log_.Error("FORCE KILL");
    enemyController_->ForceKill(cellIndex);
    // Kills reported during ForceKill can come back through HitCell and change the table, so the
    // entry is searched for only afterwards.
    const auto it = waveInfo_.find(cell->GetWaveCount());
    if (it != waveInfo_.end())
        it->second.KillCell(cell);
    // If those kills already completed the wave, curWave_ no longer matches the cell and it is not
    // completed twice. A cell of a later wave completes nothing either.
    if (cell->GetWaveCount() == curWave_) {
        const WaveInfo* entry = CurrentEntry();
        if (entry && entry->enemyLeft == 0)
            CompleteWave(true);
    }
}

void WaveController::CompleteWave(bool sentEvent) {
    // Must come before the increment, since SentWaveEvent builds its number from curWave_.
    if (sentEvent)
        SentWaveEvent(false);
    ++curWave_;
    // Stored before SaveGame, so that a reloaded game resumes at the next wave and not at the one
    // just cleared.
    gameDataSaveManager_->UpdateWaveData(curWave_);
    saveLoadController_->SaveGame();
    // StartWave completes an empty wave and so returns here; the chain climbs one wave at a time
    // until it meets a wave with zombies or a number without an entry, which counts as the level's
    // end.
    if (CurrentEntry())
        StartWave();
    else
        OnAllWaveComplete();
}

void WaveController::OnAllWaveComplete() {
    onAllWavesComplete_.Raise();
    log_.Error("COMPLETE ALL");
}

void WaveController::SentWaveEvent(bool start) {
    // Level 2 with 5 waves and wave 3 gives 2 * 5 + 3 = 13.
    const std::int32_t n = levelManager_->currentLevel() * maxWaveCount_ + curWave_;
    if (start)
        analyticManager_->LevelStartEvent(n);
    else
        analyticManager_->LevelFinishEvent(n);
}

}  // namespace rr

#include "enemies/WaveController.h"

#include "analytics/IAnalyticManager.h"
#include "enemies/IEnemy.h"
#include "enemies/IEnemyController.h"
#include "field/IBorderCellStorage.h"
#include "field/IGridCreator.h"
#include "field/IPendingCellmanager.h"
#include "field/IPlayerCellsStorage.h"
#include "field/ISaveFieldController.h"
#include "level/ILevelManager.h"
#include "saveslots/IGameDataSaveManager.h"
#include "saveslots/ISaveLoadController.h"

namespace rr {

WaveController::WaveController(ILog& log) : _log(log) {}

void WaveController::Init(IGridCreator& gridCreator, IPendingCellmanager& pendingCellmanager,
                          IGameDataSaveManager& gameDataSaveManager,
                          ISaveFieldController& saveFieldController,
                          IBorderCellStorage& borderCellStorage, IEnemyController& enemyController,
                          ILevelManager& levelManager, IPlayerCellsStorage& playerCellsStorage,
                          IAnalyticManager& analyticManager,
                          ISaveLoadController& saveLoadController) {
    this->saveLoadController = &saveLoadController;
    this->levelManager = &levelManager;
    _analyticManager = &analyticManager;
    _subscriptions.Add(playerCellsStorage.OnPlayerCellAdded().Subscribe(
        [this](Int2 index) { CheckForceSkip(index); }));
    _subscriptions.Add(
        _onAllWavesComplete.Subscribe([&levelManager] { levelManager.CompleteLevel(); }));
    _enemyController = &enemyController;
    _borderCellStorage = &borderCellStorage;
    _waveInfo.clear();
    _gameDataSaveManager = &gameDataSaveManager;
    _saveFieldController = &saveFieldController;
    _subscriptions.Add(gridCreator.onGridCreated().Subscribe(
        [this](const GridData& gridData) { _gridCells = gridData; }));
    _subscriptions.Add(_onCellClear.Subscribe(
        [&pendingCellmanager](const GridCellPtr& cell) { pendingCellmanager.AddCell(cell); }));
    _curWave = -1;
    _subscriptions.Add(gameDataSaveManager.onDataLoaded().Subscribe(
        [this](const GamePlayLoadData& data) { _curWave = data.wave; }));
    _subscriptions.Add(enemyController.OnEnemyKill().Subscribe(
        [this](IEnemy* enemy) { HitCell(_gridCells.At(enemy->Index())); }));
}

WaveInfo* WaveController::CurrentEntry() {
    const auto it = _waveInfo.find(_curWave);
    return it == _waveInfo.end() ? nullptr : &it->second;
}

const WaveInfo* WaveController::CurrentEntry() const {
    const auto it = _waveInfo.find(_curWave);
    return it == _waveInfo.end() ? nullptr : &it->second;
}

std::int32_t WaveController::CellCount() const {
    const WaveInfo* entry = CurrentEntry();
    return entry ? entry->CellsCount() : 0;
}

std::int32_t WaveController::EnemyLeft() const {
    const WaveInfo* entry = CurrentEntry();
    return entry ? entry->EnemyLeft : 0;
}

std::optional<std::int32_t> WaveController::WaveEnemies(std::int32_t wave) const {
    const auto it = _waveInfo.find(wave);
    if (it == _waveInfo.end())
        return std::nullopt;
    return it->second.totalEnemies;
}

void WaveController::RaiseEnemyChange() {
    const WaveInfo* entry = CurrentEntry();
    const std::int32_t total = entry ? entry->totalEnemies : 0;
    const std::int32_t left = entry ? entry->EnemyLeft : 0;
    _onEnemyChange.Raise(total - left, total);
}

void WaveController::SetupWaves(bool newLevel, const LevelData& levelData) {
    _maxWaveCount = static_cast<std::int32_t>(levelData.enemiesPerwaves.size());
    if (newLevel) {
        _curWave = 0;
        _gameDataSaveManager->UpdateWavedata(0);
    }
    SetFieldData(levelData);
    if (_curWave >= _maxWaveCount) {
        levelManager->NextLevel();
        return;
    }
    RaiseEnemyChange();
}

void WaveController::SetFieldData(const LevelData& levelData) {
    _waveInfo.clear();
    const auto& totals = levelData.enemiesPerwaves;
    for (std::int32_t x = 0; x < _gridCells.SizeX(); ++x) {
        for (std::int32_t y = 0; y < _gridCells.SizeY(); ++y) {
            GridCell* cell = _gridCells.At({x, y});
            if (!cell || cell->GetWaveCount() == -1 || cell->GetCellState() == CellState::Player)
                continue;
            auto it = _waveInfo.find(cell->GetWaveCount());
            if (it == _waveInfo.end()) {
                // A wave the level asset gives no total for is designed as empty.
                const bool listed = cell->GetWaveCount() >= 0 &&
                                    cell->GetWaveCount() < static_cast<std::int32_t>(totals.size());
                const std::int32_t total =
                    listed ? totals[static_cast<std::size_t>(cell->GetWaveCount())] : 0;
                it = _waveInfo.emplace(cell->GetWaveCount(), WaveInfo(total)).first;
            }
            it->second.AddCell(cell);
        }
    }
}

void WaveController::StartWave() {
    WaveInfo* entry = CurrentEntry();
    // A wave without cells (none of its ring was enemy ground, or the save points past the
    // table) is played as an empty wave: it completes at once.
    if (!entry || entry->EnemyLeft == 0) {
        CompleteWave(true);
        return;
    }
    _onWaveStart.Raise(_curWave, _maxWaveCount);
    RaiseEnemyChange();
    _enemyController->StartWave(_curWave, *entry);
    SentWaveEvent(true);
}

void WaveController::HitCell(GridCell* cell) {
    if (!cell || cell->GetWaveCount() != _curWave || !CurrentEntry() ||
        !_borderCellStorage->IsBorder(cell))
        return;
    if (cell->enemyCount == 0) {
        _log.Error("NO HIT");
        return;
    }
    if (CurrentEntry()->OnCellHit(cell)) {
        RaiseEnemyChange();
        ClearCell(cell);
    }
    _saveFieldController->ChangeBorder(cell);
}

void WaveController::ClearCell(GridCell* gridCell) {
    if (!gridCell || gridCell->GetWaveCount() != _curWave)
        return;
    WaveInfo* entry = CurrentEntry();
    if (!entry)
        return;
    entry->RemoveCell(gridCell);
    if (_gridCells.Contains(gridCell->index))
        _onCellClear.Raise(_gridCells.Ptr(gridCell->index));
    // The handlers may have run a whole capture; look the entry up again.
    entry = CurrentEntry();
    if (entry && entry->EnemyLeft == 0)
        CompleteWave(true);
}

void WaveController::CheckForceSkip(Int2 cellindex) {
    GridCell* cell = _gridCells.At(cellindex);
    if (!cell || cell->enemyCount < 1)
        return;
    _log.Error("FORCE KILL");
    _enemyController->ForceKill(cellindex);
    const auto it = _waveInfo.find(cell->GetWaveCount());
    if (it != _waveInfo.end())
        it->second.KillCell(cell);
    if (cell->GetWaveCount() == _curWave) {
        const WaveInfo* entry = CurrentEntry();
        if (entry && entry->EnemyLeft == 0)
            CompleteWave(true);
    }
}

void WaveController::CompleteWave(bool sentEvent) {
    if (sentEvent)
        SentWaveEvent(false);
    ++_curWave;
    _gameDataSaveManager->UpdateWavedata(_curWave);
    saveLoadController->SaveGame();
    if (CurrentEntry())
        StartWave();
    else
        OnAllWaveComplete();
}

void WaveController::OnAllWaveComplete() {
    _onAllWavesComplete.Raise();
    _log.Error("COMPLETE ALL");
}

void WaveController::SentWaveEvent(bool start) {
    const std::int32_t n = levelManager->currentLevel() * _maxWaveCount + _curWave;
    if (start)
        _analyticManager->LevelStartEvent(n);
    else
        _analyticManager->LevelFinishEvent(n);
}

}  // namespace rr

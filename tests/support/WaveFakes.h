#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/IAnalyticManager.h"
#include "enemies/IEnemyController.h"
#include "enemies/WaveInfo.h"
#include "field/IPendingCellmanager.h"
#include "field/IPlayerCellsStorage.h"
#include "field/ISaveFieldController.h"
#include "saveslots/IGameDataSaveManager.h"
#include "saveslots/ISaveLoadController.h"
#include "support/EnemyFakes.h"

namespace rr::enemytest {

// One log of the calls the wave controller makes to its collaborators, in order.
using CallLog = std::vector<std::string>;

class LoggingPendingCells final : public IPendingCellmanager {
  public:
    explicit LoggingPendingCells(CallLog& log) : _log(log) {}
    bool Contains(const GridCell*) const override { return false; }
    PredicateEvent<bool(IRailData*)>& CheckPendingControl() override { return _check; }
    Event<const GridCellPtr&>& OnPendingcellAdded() override { return _added; }
    Event<const GridCellPtr&>& OnPendicCellRemoved() override { return _removed; }
    void AddCell(const GridCellPtr& cell) override {
        _log.push_back("pending " + std::to_string(cell->index.x) + "," +
                       std::to_string(cell->index.y));
    }
    bool IsRefrahePendingCheck() const override { return false; }
    void SetIsRefrahePendingCheck(bool) override {}
    const std::vector<GridCellPtr>& PendingCells() const override { return _cells; }
    void SetPendingCells(std::vector<GridCellPtr> cells) override { _cells = std::move(cells); }
    void RemoveCell(const GridCellPtr&) override {}
    void CheckPendingCells() override {}

  private:
    CallLog& _log;
    PredicateEvent<bool(IRailData*)> _check;
    Event<const GridCellPtr&> _added;
    Event<const GridCellPtr&> _removed;
    std::vector<GridCellPtr> _cells;
};

class LoggingProgress final : public IGameDataSaveManager {
  public:
    explicit LoggingProgress(CallLog& log) : _log(log) {}
    void Save() override {}
    void Load() override {}
    void UpdateWavedata(std::int32_t wave) override {
        _log.push_back("wave " + std::to_string(wave));
    }
    void UpdateLevelData(std::int32_t) override {}
    void UpdateCurrency(CurrencyType, std::int32_t) override {}
    void UpdateCurrency(const CurrencyMap&) override {}
    void UpdateTutor(std::int32_t) override {}
    void UpdateRound(std::int32_t) override {}
    Event<const GamePlayLoadData&>& onDataLoaded() override { return loaded; }

    Event<const GamePlayLoadData&> loaded;

  private:
    CallLog& _log;
};

class LoggingFieldSave final : public ISaveFieldController {
  public:
    explicit LoggingFieldSave(CallLog& log) : _log(log) {}
    void Addpending(GridCell*) override {}
    void RemovePending(GridCell*) override {}
    void AddFakeRail(const FakeRail&) override {}
    void RemoveFakeRail(const FakeRail&) override {}
    void AddBorder(GridCell*) override {}
    void RemoveBorder(GridCell*) override {}
    void AddRail(const IRailData&) override {}
    void RemoveRail(const IRailData&) override {}
    void ChangeBorder(GridCell* cell) override {
        _log.push_back("border " + std::to_string(cell->index.x) + "," +
                       std::to_string(cell->index.y) + "=" + std::to_string(cell->enemyCount));
    }
    const FieldSaveDataPtr& SaveFieldData() const override { return _data; }
    void SetSaveFieldData(FieldSaveDataPtr data) override { _data = std::move(data); }
    void LoadData() override {}
    void SaveData() override {}

  private:
    CallLog& _log;
    FieldSaveDataPtr _data;
};

class FakePlayerCells final : public IPlayerCellsStorage {
  public:
    void AddCells(const std::vector<Int2>& cells) override {
        for (Int2 c : cells)
            AddCell(c);
    }
    void AddCell(Int2 index) override {
        _cells.push_back(index);
        _added.Raise(index);
    }
    void RemoveCell(Int2) override {}
    void Clear() override { _cells.clear(); }
    Event<Int2>& OnPlayerCellAdded() override { return _added; }
    const std::vector<Int2>& PlayerCells() const override { return _cells; }

  private:
    std::vector<Int2> _cells;
    Event<Int2> _added;
};

class LoggingAnalytics final : public IAnalyticManager {
  public:
    explicit LoggingAnalytics(CallLog& log) : _log(log) {}
    void LevelStartEvent(std::int32_t n) override { _log.push_back("start " + std::to_string(n)); }
    void LevelFinishEvent(std::int32_t n) override {
        _log.push_back("finish " + std::to_string(n));
    }

  private:
    CallLog& _log;
};

class LoggingSaveLoad final : public ISaveLoadController {
  public:
    explicit LoggingSaveLoad(CallLog& log) : _log(log) {}
    bool IsNewGame() const override { return false; }
    void LoadSave() override {}
    void SaveGame() override { _log.push_back("save"); }
    void SaveCurrency(CurrencyType, std::int32_t) override {}
    void SaveWave(std::int32_t) override {}
    void SaveLevel(std::int32_t) override {}

  private:
    CallLog& _log;
};

// An enemy controller that logs wave starts and force kills; a force kill reports one dead
// zombie of the cell, as the real controller would for each zombie in play.
class LoggingEnemyController final : public IEnemyController {
  public:
    explicit LoggingEnemyController(CallLog& log) : _log(log), _zombie(*this) {}
    void Update() override {}
    const std::vector<IEnemy*>& enemies() const override { return _enemies; }
    void KillEnemy(IEnemy* enemy) override { _onKill.Raise(enemy); }
    void DamageEnemy(IEnemy*, std::int32_t) override {}
    void KillAllEnemies() override {}
    void ForceKill(Int2 index) override {
        _log.push_back("forcekill " + std::to_string(index.x) + "," + std::to_string(index.y));
        Kill(index);
    }
    void SetLoadFieldData(EnemiesInFieldDataPtr) override {}
    void StartWave(std::int32_t waveCount, const WaveInfo& info) override {
        _log.push_back("enemies " + std::to_string(waveCount) + " " +
                       std::to_string(info.EnemyLeft));
    }
    Event<IEnemy*>& OnEnemyKill() override { return _onKill; }
    Event<IEnemy*, std::int32_t>& OnEnemyDamage() override { return _onDamage; }

    // Reports the death of a zombie of the cell at index.
    void Kill(Int2 index) {
        EnemyData data;
        data.index = index;
        _zombie.SetData(data);
        _onKill.Raise(&_zombie);
    }

  private:
    CallLog& _log;
    FakeEnemy _zombie;
    std::vector<IEnemy*> _enemies;
    Event<IEnemy*> _onKill;
    Event<IEnemy*, std::int32_t> _onDamage;
};

}  // namespace rr::enemytest

/*
 * Records what a wave controller asks of its collaborators, so a test can check the order of calls
 * across several of them. The logging classes hold a reference to one CallLog and append short
 * text entries to it; the test owns that log and must keep it alive longer than they live. Calls
 * outside the logged ones mostly do nothing. The player cell storage has no log: it keeps its
 * cells and announces additions instead.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/IAnalyticManager.h"
#include "enemies/IEnemyController.h"
#include "enemies/WaveInfo.h"
#include "field/IPendingCellManager.h"
#include "field/IPlayerCellsStorage.h"
#include "field/ISaveFieldController.h"
#include "saveslots/IGameDataSaveManager.h"
#include "saveslots/ISaveLoadController.h"
#include "support/EnemyFakes.h"

namespace rr::enemyTest {

// One log of the calls the wave controller makes to its collaborators, in order.
using CallLog = std::vector<std::string>;

// Logs added cells without keeping them: the list changes through SetPendingCells alone, so
// PendingCells does not show what AddCell was given.
class LoggingPendingCells final : public IPendingCellManager {
  public:
    explicit LoggingPendingCells(CallLog& log) : log_(log) {}
    bool Contains(const GridCell*) const override { return false; }
    PredicateEvent<bool(IRailData*)>& CheckPendingControl() override { return check_; }
    Event<const GridCellPtr&>& OnPendingCellAdded() override { return added_; }
    Event<const GridCellPtr&>& OnPendingCellRemoved() override { return removed_; }
    // The cell must not be null, as its index is read for the entry: a cell at 3,4 logs "pending
    // 3,4". No added event is raised.
    void AddCell(const GridCellPtr& cell) override {
        log_.push_back("pending " + std::to_string(cell->index.x) + "," +
                       std::to_string(cell->index.y));
    }
    bool IsRefreshPendingCheck() const override { return false; }
    void SetIsRefreshPendingCheck(bool) override {}
    const std::vector<GridCellPtr>& PendingCells() const override { return cells_; }
    void SetPendingCells(std::vector<GridCellPtr> cells) override { cells_ = std::move(cells); }
    void RemoveCell(const GridCellPtr&) override {}
    void CheckPendingCells() override {}

  private:
    CallLog& log_;
    PredicateEvent<bool(IRailData*)> check_;
    Event<const GridCellPtr&> added_;
    Event<const GridCellPtr&> removed_;
    std::vector<GridCellPtr> cells_;
};

// Logs wave progress alone, as "wave 2" for wave 2; the other updates leave no entry.
class LoggingProgress final : public IGameDataSaveManager {
  public:
    explicit LoggingProgress(CallLog& log) : log_(log) {}
    void Save() override {}
    void Load() override {}
    void UpdateWaveData(std::int32_t wave) override {
        log_.push_back("wave " + std::to_string(wave));
    }
    void UpdateLevelData(std::int32_t) override {}
    void UpdateCurrency(CurrencyType, std::int32_t) override {}
    void UpdateCurrency(const CurrencyMap&) override {}
    void UpdateTutor(std::int32_t) override {}
    void UpdateRound(std::int32_t) override {}
    Event<const GamePlayLoadData&>& onDataLoaded() override { return loaded; }

    Event<const GamePlayLoadData&> loaded;

  private:
    CallLog& log_;
};

// Logs border changes and ignores the other edits to the saved field, while the save data is kept
// for reading back.
class LoggingFieldSave final : public ISaveFieldController {
  public:
    explicit LoggingFieldSave(CallLog& log) : log_(log) {}
    void AddPending(GridCell*) override {}
    void RemovePending(GridCell*) override {}
    void AddFakeRail(const FakeRail&) override {}
    void RemoveFakeRail(const FakeRail&) override {}
    void AddBorder(GridCell*) override {}
    void RemoveBorder(GridCell*) override {}
    void AddRail(const IRailData&) override {}
    void RemoveRail(const IRailData&) override {}
    // The enemy count is read at the moment of the call, so the entry shows whether the cell was
    // updated beforehand. A cell at 1,2 holding 3 enemies logs "border 1,2=3".
    void ChangeBorder(GridCell* cell) override {
        log_.push_back("border " + std::to_string(cell->index.x) + "," +
                       std::to_string(cell->index.y) + "=" + std::to_string(cell->enemyCount));
    }
    const FieldSaveDataPtr& SaveFieldData() const override { return data_; }
    void SetSaveFieldData(FieldSaveDataPtr data) override { data_ = std::move(data); }
    void LoadData() override {}
    void SaveData() override {}

  private:
    CallLog& log_;
    FieldSaveDataPtr data_;
};

// Keeps cells in the order they were added, duplicates included; adding the same index twice
// stores and announces it twice.
class FakePlayerCells final : public IPlayerCellsStorage {
  public:
    // Cells are stored and announced one by one, so during the first event of a two-cell list the
    // storage holds just the first of them.
    void AddCells(const std::vector<Int2>& cells) override {
        for (Int2 c : cells)
            AddCell(c);
    }
    void AddCell(Int2 index) override {
        cells_.push_back(index);
        added_.Raise(index);
    }
    // Removal is ignored, so a cell stays listed until Clear, which empties the list without an
    // event.
    void RemoveCell(Int2) override {}
    void Clear() override { cells_.clear(); }
    Event<Int2>& OnPlayerCellAdded() override { return added_; }
    const std::vector<Int2>& PlayerCells() const override { return cells_; }

  private:
    std::vector<Int2> cells_;
    Event<Int2> added_;
};

// Logs level events with the number exactly as passed, such as "start 1" and "finish 1".
class LoggingAnalytics final : public IAnalyticManager {
  public:
    explicit LoggingAnalytics(CallLog& log) : log_(log) {}
    void LevelStartEvent(std::int32_t n) override { log_.push_back("start " + std::to_string(n)); }
    void LevelFinishEvent(std::int32_t n) override {
        log_.push_back("finish " + std::to_string(n));
    }

  private:
    CallLog& log_;
};

// Logs full saves as "save"; where that entry stands in the log shows which progress updates came
// before it.
class LoggingSaveLoad final : public ISaveLoadController {
  public:
    explicit LoggingSaveLoad(CallLog& log) : log_(log) {}
    bool IsNewGame() const override { return false; }
    void LoadSave() override {}
    void SaveGame() override { log_.push_back("save"); }
    void SaveCurrency(CurrencyType, std::int32_t) override {}
    void SaveWave(std::int32_t) override {}
    void SaveLevel(std::int32_t) override {}

  private:
    CallLog& log_;
};

// An enemy controller that logs wave starts and force kills; a force kill reports one dead
// zombie of the cell, as the real controller would for each zombie in play.
class LoggingEnemyController final : public IEnemyController {
  public:
    // The zombie is built while the events declared after it do not exist yet, so its constructor
    // must not use them through the controller it is given.
    explicit LoggingEnemyController(CallLog& log) : log_(log), zombie_(*this) {}
    void Update() override {}
    const std::vector<IEnemy*>& enemies() const override { return enemies_; }
    void KillEnemy(IEnemy* enemy) override { onKill_.Raise(enemy); }
    void DamageEnemy(IEnemy*, std::int32_t) override {}
    void KillAllEnemies() override {}
    // The entry is written before the kill is raised, so whatever a kill handler logs in response
    // comes after it.
    void ForceKill(Int2 index) override {
        log_.push_back("forcekill " + std::to_string(index.x) + "," + std::to_string(index.y));
        Kill(index);
    }
    void SetLoadFieldData(EnemiesInFieldDataPtr) override {}
    // Wave 2 with 5 enemies left logs "enemies 2 5". No zombies are created, so enemies() stays
    // empty.
    void StartWave(std::int32_t waveCount, const WaveInfo& info) override {
        log_.push_back("enemies " + std::to_string(waveCount) + " " +
                       std::to_string(info.enemyLeft));
    }
    Event<IEnemy*>& OnEnemyKill() override { return onKill_; }
    Event<IEnemy*, std::int32_t>& OnEnemyDamage() override { return onDamage_; }

    // Reports the death of a zombie of the cell at index.
    void Kill(Int2 index) {
        // One zombie is reused for all reported deaths. Its data must be set before the raise
        // because handlers receive only the pointer, and a pointer kept from an earlier kill
        // refers to the same object after the next one. Calling this directly reports a death
        // without a "forcekill" entry.
        EnemyData data;
        data.index = index;
        zombie_.SetData(data);
        onKill_.Raise(&zombie_);
    }

  private:
    CallLog& log_;
    FakeEnemy zombie_;
    std::vector<IEnemy*> enemies_;
    Event<IEnemy*> onKill_;
    Event<IEnemy*, std::int32_t> onDamage_;
};

}  // namespace rr::enemyTest

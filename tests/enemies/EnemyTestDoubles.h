#pragma once

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "enemies/IEnemy.h"
#include "enemies/IEnemyController.h"
#include "enemies/IWaveController.h"
#include "field/IFakeCellStorage.h"
#include "field/IPendingCellmanager.h"

namespace rr::test {

// An enemy controller that only records what zombies report to it.
class RecordingEnemyController final : public IEnemyController {
  public:
    void Update() override {}
    const std::vector<IEnemy*>& enemies() const override { return list; }
    void KillEnemy(IEnemy* enemy) override { killed.push_back(enemy); }
    void DamageEnemy(IEnemy* enemy, std::int32_t damage) override {
        damaged.emplace_back(enemy, damage);
    }
    void KillAllEnemies() override {}
    void ForceKill(Int2) override {}
    void SetLoadFieldData(EnemiesInFieldDataPtr) override {}
    void StartWave(std::int32_t, const WaveInfo&) override {}
    Event<IEnemy*>& OnEnemyKill() override { return kill; }
    Event<IEnemy*, std::int32_t>& OnEnemyDamage() override { return damage; }

    std::vector<IEnemy*> list;
    std::vector<IEnemy*> killed;
    std::vector<std::pair<IEnemy*, std::int32_t>> damaged;
    Event<IEnemy*> kill;
    Event<IEnemy*, std::int32_t> damage;
};

// A wave controller that records each set-up.
class RecordingWaveController final : public IWaveController {
  public:
    void StartWave() override {}
    void SetupWaves(bool newLevel, const LevelData&) override { setups.push_back(newLevel); }
    void HitCell(GridCell*) override {}
    Event<>& OnAllWavesComplete() override { return allComplete; }
    Event<std::int32_t, std::int32_t>& OnWaveStart() override { return waveStart; }
    Event<std::int32_t, std::int32_t>& OnEnemyChange() override { return enemyChange; }

    std::vector<bool> setups;
    Event<> allComplete;
    Event<std::int32_t, std::int32_t> waveStart;
    Event<std::int32_t, std::int32_t> enemyChange;
};

// Pending cells as a set of indexes; nothing is ever captured.
class IndexPendingCells final : public IPendingCellmanager {
  public:
    bool Contains(const GridCell* cell) const override { return indexes.count(cell->index) > 0; }
    PredicateEvent<bool(IRailData*)>& CheckPendingControl() override { return check; }
    Event<const GridCellPtr&>& OnPendingcellAdded() override { return added; }
    Event<const GridCellPtr&>& OnPendicCellRemoved() override { return removed; }
    void AddCell(const GridCellPtr& cell) override { indexes.insert(cell->index); }
    bool IsRefrahePendingCheck() const override { return false; }
    void SetIsRefrahePendingCheck(bool) override {}
    const std::vector<GridCellPtr>& PendingCells() const override { return none; }
    void SetPendingCells(std::vector<GridCellPtr>) override {}
    void RemoveCell(const GridCellPtr& cell) override { indexes.erase(cell->index); }
    void CheckPendingCells() override {}

    std::set<Int2> indexes;
    PredicateEvent<bool(IRailData*)> check;
    Event<const GridCellPtr&> added, removed;
    std::vector<GridCellPtr> none;
};

// Planned rails as a set of indexes.
class IndexPlannedRails final : public IFakeCellStorage {
  public:
    bool Contains(const GridCell* cell) const override { return indexes.count(cell->index) > 0; }
    const std::vector<FakeRailPtr>& fakeRails() const override { return none; }
    Event<const FakeRailPtr&>& onFakeRailAdded() override { return added; }
    Event<const FakeRailPtr&>& onFakeRailRemoved() override { return removed; }
    void AddCell(const FakeRailPtr&) override {}
    void RemoveCell(const FakeRailPtr&) override {}
    bool CheclFakeComplition(const FakeRail&) const override { return false; }

    std::set<Int2> indexes;
    std::vector<FakeRailPtr> none;
    Event<const FakeRailPtr&> added, removed;
};

}  // namespace rr::test

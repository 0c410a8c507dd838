/*
 * Supplies the clock, zombies, field storages and progress store that world indicator tests drive
 * by hand. The controller and storage classes turn a kill, damage, add or remove call straight
 * into the matching event, without updating their lists. A subscriber therefore learns of a change
 * from the event alone, and must be subscribed before the test makes the call.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "enemies/IEnemy.h"
#include "enemies/IEnemyController.h"
#include "field/IFakeCellStorage.h"
#include "field/IPendingCellManager.h"
#include "platform/ITime.h"
#include "platform/SceneNode.h"
#include "saveslots/IGameDataSaveManager.h"

namespace rr::test {

// A clock whose frame length the test sets.
class SetTime final : public ITime {
  public:
    // Frame length is 0 until the test sets it, and setting it does not advance Time or
    // FrameCount. With delta at 0.5, three frames add up to 1.5 seconds for code that sums
    // DeltaTime, while Time still returns 0.
    float DeltaTime() const override { return delta; }
    float FixedDeltaTime() const override { return 0.02f; }
    double Time() const override { return 0.0; }
    long long FrameCount() const override { return 0; }

    float delta = 0.0f;
};

// A zombie standing at its own node, paying a set amount of gold.
class StandingZombie final : public IEnemy {
  public:
    explicit StandingZombie(std::int32_t gold) : gold(gold) {}
    void SetDamage(float) override {}
    bool IsDead() const override { return false; }
    void Move() override {}
    void Die() override {}
    // The index is a default value, unrelated to info; the zombie's place is given by its node.
    Int2 Index() const override { return {}; }
    void SetData(const EnemyData&) override {}
    SceneNode* transform() const override { return &node; }
    EnemyInfo& GetEnemyInfo() override { return info; }
    std::int32_t Gold() const override { return gold; }

    // Mutable because transform() is const yet hands out a non-const pointer. That pointer is
    // valid only as long as the zombie lives.
    mutable SceneNode node;
    EnemyInfo info;
    std::int32_t gold;
};

// An enemy controller whose kill and damage events the test raises.
class RaisingEnemyController final : public IEnemyController {
  public:
    void Update() override {}
    const std::vector<IEnemy*>& enemies() const override { return none; }
    // Passes the pointer on unchecked: the zombie need not be in the enemies list, and killing it
    // twice raises two events.
    void KillEnemy(IEnemy* enemy) override { kill.Raise(enemy); }
    // Reports the damage without applying it to the zombie.
    void DamageEnemy(IEnemy* enemy, std::int32_t damage) override { hurt.Raise(enemy, damage); }
    // Neither this nor ForceKill raises a kill event; the test has to call KillEnemy or raise the
    // event itself.
    void KillAllEnemies() override {}
    void ForceKill(Int2) override {}
    void SetLoadFieldData(EnemiesInFieldDataPtr) override {}
    void StartWave(std::int32_t, const WaveInfo&) override {}
    Event<IEnemy*>& OnEnemyKill() override { return kill; }
    Event<IEnemy*, std::int32_t>& OnEnemyDamage() override { return hurt; }

    std::vector<IEnemy*> none;
    Event<IEnemy*> kill;
    Event<IEnemy*, std::int32_t> hurt;
};

// A pending-cell manager that only announces the cells the test adds and removes.
class AnnouncingPendingCells final : public IPendingCellManager {
  public:
    bool Contains(const GridCell*) const override { return false; }
    PredicateEvent<bool(IRailData*)>& CheckPendingControl() override { return check; }
    Event<const GridCellPtr&>& OnPendingCellAdded() override { return added; }
    Event<const GridCellPtr&>& OnPendingCellRemoved() override { return removed; }
    // The cell is announced but not stored, so PendingCells and Contains do not reflect it.
    void AddCell(const GridCellPtr& cell) override { added.Raise(cell); }
    bool IsRefreshPendingCheck() const override { return false; }
    void SetIsRefreshPendingCheck(bool) override {}
    const std::vector<GridCellPtr>& PendingCells() const override { return cells; }
    // Replaces the list silently, which lets a test provide cells that were pending before anyone
    // subscribed.
    void SetPendingCells(std::vector<GridCellPtr> list) override { cells = std::move(list); }
    // Announces the removal even of a cell that was never added.
    void RemoveCell(const GridCellPtr& cell) override { removed.Raise(cell); }
    void CheckPendingCells() override {}

    PredicateEvent<bool(IRailData*)> check;
    Event<const GridCellPtr&> added;
    Event<const GridCellPtr&> removed;
    std::vector<GridCellPtr> cells;
};

// A planned-rail storage that only announces the rails the test adds and removes.
class AnnouncingFakeRails final : public IFakeCellStorage {
  public:
    bool Contains(const GridCell*) const override { return false; }
    const std::vector<FakeRailPtr>& fakeRails() const override { return rails; }
    Event<const FakeRailPtr&>& onFakeRailAdded() override { return added; }
    Event<const FakeRailPtr&>& onFakeRailRemoved() override { return removed; }
    void AddCell(const FakeRailPtr& rail) override { added.Raise(rail); }
    void RemoveCell(const FakeRailPtr& rail) override { removed.Raise(rail); }
    bool CheckFakeCompletion(const FakeRail&) const override { return false; }

    // Filled by the test alone, for code that reads the existing rails; AddCell and RemoveCell
    // leave it as it is.
    std::vector<FakeRailPtr> rails;
    Event<const FakeRailPtr&> added;
    Event<const FakeRailPtr&> removed;
};

// A progress store that keeps the tutorial values it is given.
class TutorProgress final : public IGameDataSaveManager {
  public:
    void Save() override {}
    void Load() override {}
    void UpdateWaveData(std::int32_t) override {}
    void UpdateLevelData(std::int32_t) override {}
    void UpdateCurrency(CurrencyType, std::int32_t) override {}
    void UpdateCurrency(const CurrencyMap&) override {}
    // Appends instead of overwriting, so the test sees the order and any repeats: saving 1, then
    // 2, leaves {1, 2}.
    void UpdateTutor(std::int32_t val) override { tutor.push_back(val); }
    void UpdateRound(std::int32_t) override {}
    Event<const GamePlayLoadData&>& onDataLoaded() override { return loaded; }

    // Raises onDataLoaded as a load of the given stored "Tutor" value would.
    void LoadTutor(std::int32_t completeTutor) {
        // The record lives only for this call, so a handler must copy what it needs from the
        // reference. Values loaded this way are not added to tutor, which keeps them apart from
        // the saved ones.
        GamePlayLoadData data;
        data.completeTutor = completeTutor;
        loaded.Raise(data);
    }

    std::vector<std::int32_t> tutor;
    Event<const GamePlayLoadData&> loaded;
};

}  // namespace rr::test

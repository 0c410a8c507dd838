/*
 * Test doubles for the enemy and wave controller interfaces. A command call is either stored in a
 * public vector for a test to read back or ignored, and no call raises an event by itself: a test
 * raises the public event members to reach their subscribers. Keep an object alive as long as code
 * holds the references it hands out.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "enemies/IEnemy.h"
#include "enemies/IEnemyController.h"
#include "enemies/IWaveController.h"

namespace rr::test {

// An enemy controller that only records what zombies report to it.
class RecordingEnemyController final : public IEnemyController {
  public:
    void Update() override {}
    const std::vector<IEnemy*>& enemies() const override { return list; }
    // Leaves list as it is and raises no kill event, so a test that needs either effect brings it
    // about itself.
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
    std::optional<std::int32_t> WaveEnemies(std::int32_t) const override { return std::nullopt; }

    // One entry per SetupWaves call, in call order, holding its newLevel flag.
    std::vector<bool> setups;
    Event<> allComplete;
    Event<std::int32_t, std::int32_t> waveStart;
    Event<std::int32_t, std::int32_t> enemyChange;
};

}  // namespace rr::test

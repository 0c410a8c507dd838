#pragma once

#include <vector>

#include "enemies/IEnemyController.h"

namespace rr {

// An enemy controller that spawns, moves and reports nothing, for builds and tests that
// need the game without zombies.
class NullEnemyController : public IEnemyController {
  public:
    void Update() override {}
    const std::vector<IEnemy*>& enemies() const override { return enemies_; }
    void KillEnemy(IEnemy*) override {}
    void DamageEnemy(IEnemy*, std::int32_t) override {}
    void KillAllEnemies() override {}
    void ForceKill(Int2) override {}
    void SetLoadFieldData(EnemiesInFieldDataPtr) override {}
    void StartWave(std::int32_t, const WaveInfo&) override {}
    Event<IEnemy*>& OnEnemyKill() override { return onEnemyKill_; }
    Event<IEnemy*, std::int32_t>& OnEnemyDamage() override { return onEnemyDamage_; }

  private:
    std::vector<IEnemy*> enemies_;
    Event<IEnemy*> onEnemyKill_;
    Event<IEnemy*, std::int32_t> onEnemyDamage_;
};

}  // namespace rr

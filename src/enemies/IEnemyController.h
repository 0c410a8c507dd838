#pragma once

#include <cstdint>
#include <vector>

#include "enemies/EnemiesInFieldData.h"
#include "frame/IObserver.h"
#include "platform/Event.h"
#include "platform/Int2.h"

namespace rr {

class IEnemy;
class WaveInfo;

// Owns the zombies in play: spawns them out of the current wave's border cells, moves
// them once per frame (Update) and reports their damage and deaths.
class IEnemyController : public IObserver {
  public:
    ~IEnemyController() override = default;
    // The zombies in play, in spawn order.
    virtual const std::vector<IEnemy*>& enemies() const = 0;
    // A zombie that is not in play is ignored.
    virtual void KillEnemy(IEnemy* enemy) = 0;
    virtual void DamageEnemy(IEnemy* enemy, std::int32_t Damage) = 0;
    virtual void KillAllEnemies() = 0;
    // Kills every zombie in play that belongs to the cell.
    virtual void ForceKill(Int2 index) = 0;
    // The zombies to re-create at the next wave start; the controller keeps the record.
    virtual void SetLoadFieldData(EnemiesInFieldDataPtr loadFieldData) = 0;
    virtual void StartWave(std::int32_t waveCount, const WaveInfo& waveInfo) = 0;
    virtual Event<IEnemy*>& OnEnemyKill() = 0;
    virtual Event<IEnemy*, std::int32_t>& OnEnemyDamage() = 0;
};

}  // namespace rr

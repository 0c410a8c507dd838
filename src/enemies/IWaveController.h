#pragma once

#include <cstdint>
#include <optional>

#include "level/LevelData.h"
#include "platform/Event.h"

namespace rr {

class GridCell;

// Runs the waves of a level: starts each, books kills on their cells and completes them.
class IWaveController {
  public:
    virtual ~IWaveController() = default;
    virtual void StartWave() = 0;
    // Builds the wave table from the cells the wave creator marked.
    virtual void SetupWaves(bool newLevel, const LevelData& levelData) = 0;
    // One kill on the cell.
    virtual void HitCell(GridCell* cell) = 0;
    virtual Event<>& OnAllWavesComplete() = 0;
    // The new current wave and the level's wave count.
    virtual Event<std::int32_t, std::int32_t>& OnWaveStart() = 0;
    // Zombies killed and the designed total of the current wave.
    virtual Event<std::int32_t, std::int32_t>& OnEnemyChange() = 0;
    // The designed total of zombies of a wave of this level, counting from 0; none for a wave
    // the level does not play.
    virtual std::optional<std::int32_t> WaveEnemies(std::int32_t wave) const = 0;
};

}  // namespace rr

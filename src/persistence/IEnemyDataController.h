#pragma once

#include "enemies/EnemiesInFieldData.h"

namespace rr {

// Keeps the record of the zombies on the field between the enemies slot and the game.
class IEnemyDataController {
  public:
    virtual ~IEnemyDataController() = default;
    virtual const EnemiesInFieldData& EnemiesData() const = 0;
    // Snapshots the live zombies into the slot's memory.
    virtual void UpdateData() = 0;
};

}  // namespace rr

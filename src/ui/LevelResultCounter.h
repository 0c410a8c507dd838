#pragma once

#include <cstdint>

#include "enemies/IEnemyController.h"
#include "field/GridCell.h"
#include "level/ILevelManager.h"
#include "platform/Event.h"
#include "platform/Subscription.h"

namespace rr {

// The figures of the level being played, for the finish panel: zombies killed, the gold their
// kills paid and the cells cleared (each is captured when the train lets it). They count from
// the level's start, or from the moment a resumed level was picked up again, and are not
// stored.
class LevelResultCounter {
  public:
    LevelResultCounter(ILevelManager& levelManager, IEnemyController& enemyController,
                       Event<const GridCellPtr&>& cellCleared);
    LevelResultCounter(const LevelResultCounter&) = delete;
    LevelResultCounter& operator=(const LevelResultCounter&) = delete;

    std::int32_t Kills() const { return kills_; }
    std::int32_t GoldEarned() const { return gold_; }
    std::int32_t CellsCaptured() const { return cells_; }
    // Raised after every change of a figure.
    Event<>& OnChange() { return onChange_; }

  private:
    std::int32_t kills_ = 0;
    std::int32_t gold_ = 0;
    std::int32_t cells_ = 0;
    Event<> onChange_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

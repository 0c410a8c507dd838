#pragma once

#include <cstdint>

#include "platform/Event.h"
#include "savekeys/StatType.h"

namespace rr {

// Pushes the stored records into the train and the upgrades, and snapshots the running train.
class ITrainDataManager {
  public:
    virtual ~ITrainDataManager() = default;
    // Takes a snapshot of the train once it has been built for the level.
    virtual void UpdateData() = 0;
    // Raised for every stored upgrade level while the stats are restored.
    virtual Event<StatType, std::int32_t>& onStatLoaded() = 0;
    // Hands a changed level on to be saved, except during the restore itself.
    virtual void UpdateUpgradeData(StatType statType, std::int32_t lvl) = 0;
};

}  // namespace rr

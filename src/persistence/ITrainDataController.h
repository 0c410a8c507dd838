#pragma once

#include <cstdint>

#include "persistence/TrainData.h"
#include "persistence/UpgradeSaveData.h"
#include "platform/Event.h"
#include "savekeys/StatType.h"
#include "train/TrainSaveData.h"

namespace rr {

// Owns the stored train and upgrade records and decides when a level gets fresh start data.
class ITrainDataController {
  public:
    virtual ~ITrainDataController() = default;
    // Raised at every field load with the train to build.
    virtual Event<const TrainSaveData&>& CreateTrain() = 0;
    // Raised at every field load, before CreateTrain, with the upgrade levels to restore.
    virtual Event<const UpgradeSaveData&>& CreateStats() = 0;
    virtual void UpdateData(const TrainData& trainData) = 0;
    virtual void UpdateUpgradeData(StatType type, std::int32_t value) = 0;
};

}  // namespace rr

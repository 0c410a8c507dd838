#pragma once

#include "train/TrainSaveData.h"

namespace rr {

// A part of the train that is rebuilt from the stored train when a level is applied.
class ITrainCreators {
  public:
    virtual ~ITrainCreators() = default;
    virtual void SetupTrainData(const TrainSaveData& saveData) = 0;
};

}  // namespace rr

#pragma once

#include <cstdint>

#include "train/ITrainCarriage.h"

namespace rr {

// Makes carriages from pooled scene objects, each with a new cannon, and takes them back.
class ICarriageFabric {
  public:
    virtual ~ICarriageFabric() = default;
    virtual TrainCarriagePtr CreateCarriage(std::int32_t lvl, bool animated) = 0;
    // Returns the carriage's scene object to the pool.
    virtual void RemoveCarriage(const TrainCarriagePtr& trainCarriage) = 0;
};

}  // namespace rr

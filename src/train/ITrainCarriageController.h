#pragma once

#include <cstdint>
#include <vector>

#include "platform/Event.h"
#include "train/ITrainCarriage.h"
#include "train/ITrainCreators.h"

namespace rr {

// The ordered list of carriages. Every change is announced, so that the movers, the cannons
// and the upgrades follow it.
class ITrainCarriageController : public ITrainCreators {
  public:
    virtual std::int32_t CarriagesCount() const = 0;
    // The list in its new order after a sort.
    virtual Event<const std::vector<TrainCarriagePtr>&>& onSorted() = 0;
    // Appends at the tail; the list is not sorted on adding.
    virtual void AddCarriage(const TrainCarriagePtr& trainCarriage) = 0;
    // Ignored for a carriage that is not in the list; otherwise the list is sorted after.
    virtual void RemoveCarriage(const TrainCarriagePtr& trainCarriage) = 0;
    virtual Event<const TrainCarriagePtr&>& onCarriageAdded() = 0;
    virtual Event<const TrainCarriagePtr&>& onCarriageRemoved() = 0;
    virtual Event<const TrainCarriagePtr&>& onCarriageUpdated() = 0;
    virtual void SetLevel(const TrainCarriagePtr& carriage, std::int32_t lvl) = 0;
    // Highest level first.
    virtual void SortCarriages() = 0;
    virtual void AddCarriage(std::int32_t lvl, bool animated) = 0;
    virtual const std::vector<TrainCarriagePtr>& Carriages() const = 0;
};

}  // namespace rr

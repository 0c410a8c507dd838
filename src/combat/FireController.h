#pragma once

#include <vector>

#include "combat/IFireController.h"
#include "platform/Subscription.h"

namespace rr {

class ITrainCarriageController;

// Holds the cannons of the train's carriages: a carriage's cannon joins when the carriage is
// added and leaves when it is removed.
class FireController final : public IFireController {
  public:
    explicit FireController(ITrainCarriageController& carriageController);
    FireController(const FireController&) = delete;
    FireController& operator=(const FireController&) = delete;

    void AddCanon(ICanon* canon) override;
    void RemoveCanon(ICanon* canon) override;
    void Update() override;

    const std::vector<ICanon*>& Cannons() const { return cannons; }

  private:
    std::vector<ICanon*> cannons;
    SubscriptionBag _subscriptions;
};

}  // namespace rr

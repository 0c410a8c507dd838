#pragma once

#include <vector>

#include "combat/IFireController.h"
#include "platform/Subscription.h"

namespace rr {

class IEnemyController;
class ITrainCarriageController;
class TargetScan;

// Holds the cannons of the train's carriages: a carriage's cannon joins when the carriage is
// added and leaves when it is removed. Given a scan and the zombies, it gathers them into the
// scan once for each round of the cannons' updates.
class FireController final : public IFireController {
  public:
    explicit FireController(ITrainCarriageController& carriageController,
                            TargetScan* scan = nullptr, IEnemyController* enemies = nullptr);
    FireController(const FireController&) = delete;
    FireController& operator=(const FireController&) = delete;

    void AddCannon(ICannon* cannon) override;
    void RemoveCannon(ICannon* cannon) override;
    void Update() override;

    const std::vector<ICannon*>& Cannons() const { return cannons_; }

  private:
    std::vector<ICannon*> cannons_;
    TargetScan* scan_;
    IEnemyController* enemies_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

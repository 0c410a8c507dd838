#pragma once

#include <cstdint>

#include "enemies/EnemyVisualData.h"
#include "platform/Gradient.h"
#include "platform/Subscription.h"

namespace rr {

class ILevelManager;
class ILevelVisualController;

// The designer-set members of the zombie look collection.
struct EnemyVasualCollectionSettings {
    float minScale = 1.0f;
    float scaleStep = 0.02f;
};

// The zombies' look by wave: colour from the current zone's wave gradient, reached in
// full at wave 10, and a scale that grows with the wave without bound.
class EnemyVasualCollection {
  public:
    explicit EnemyVasualCollection(EnemyVasualCollectionSettings settings = {});

    // Takes the zone's wave gradient at every field load.
    void Init(ILevelManager& levelManager, ILevelVisualController& levelvisualController);
    EnemyVisualData GetVisualdata(std::int32_t wave) const;

    float minScale;
    float scaleStep;

  private:
    Gradient colorGradient;
    SubscriptionBag _subscriptions;
};

}  // namespace rr

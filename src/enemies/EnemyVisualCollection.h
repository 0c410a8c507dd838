#pragma once

#include <cstdint>

#include "enemies/EnemyVisualData.h"
#include "platform/Gradient.h"
#include "platform/Subscription.h"

namespace rr {

class ILevelManager;
class ILevelVisualController;

// The designer-set members of the zombie look collection.
struct EnemyVisualCollectionSettings {
    float minScale = 1.0f;
    float scaleStep = 0.02f;
};

// The zombies' look by wave: colour from the current zone's wave gradient, reached in
// full at wave 10, and a scale that grows with the wave without bound.
class EnemyVisualCollection {
  public:
    explicit EnemyVisualCollection(EnemyVisualCollectionSettings settings = {});

    // Takes the zone's wave gradient at every field load.
    void Init(ILevelManager& levelManager, ILevelVisualController& levelVisualController);
    EnemyVisualData GetVisualData(std::int32_t wave) const;

    float minScale;
    float scaleStep;

  private:
    Gradient colorGradient_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

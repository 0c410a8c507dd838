/*
 * Works out a zombie's colour and scale from its wave, using the wave gradient of the zone loaded
 * last. Until the first field load after Init, the gradient is a default-constructed one.
 */
#include "enemies/EnemyVisualCollection.h"

#include "level/ILevelManager.h"
#include "level/ILevelVisualController.h"

namespace rr {

EnemyVisualCollection::EnemyVisualCollection(EnemyVisualCollectionSettings settings)
    : minScale(settings.minScale), scaleStep(settings.scaleStep) {}

void EnemyVisualCollection::Init(ILevelManager& levelManager,
                                 ILevelVisualController& levelVisualController) {
    // The handler holds this object and levelVisualController by address, so both must stay in
    // place while subscribed.
    subscriptions_.Add(levelManager.OnFieldLoaded().Subscribe(
        [this, &levelVisualController](const LevelData& levelData, bool) {
            colorGradient_ =
                levelVisualController.GetLevelZoneInfo(levelData.levelZoneType).enemyWaveGradient;
        }));
}

EnemyVisualData EnemyVisualCollection::GetVisualData(std::int32_t wave) const {
    const float w = static_cast<float>(wave);
    // With the default settings, wave 5 samples the gradient at 0.5 and gets the scale 1.0 + 0.02
    // * 5 = 1.1.
    return EnemyVisualData(colorGradient_.Evaluate(w / 10.0f), minScale + scaleStep * w);
}

}  // namespace rr

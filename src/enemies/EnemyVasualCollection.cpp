/*
 * Gives zombies their colour and size by wave, using the gradient last taken from a loaded field's
 * zone.
 */
#include "enemies/EnemyVasualCollection.h"

#include "level/ILevelManager.h"
#include "level/ILevelVisualController.h"

namespace rr {

EnemyVasualCollection::EnemyVasualCollection(EnemyVasualCollectionSettings settings)
    : minScale(settings.minScale), scaleStep(settings.scaleStep) {}

void EnemyVasualCollection::Init(ILevelManager& levelManager,
                                 ILevelVisualController& levelvisualController) {
    // The handler keeps a reference to levelvisualController, so that object has to outlive the
    // subscription.
    _subscriptions.Add(levelManager.OnFieldLoaded().Subscribe(
        [this, &levelvisualController](const LevelData& levelData, bool) {
            colorGradient =
                levelvisualController.GetLevelZoneInfo(levelData.LevelZoneType).EnemyWaveGradient;
        }));
}

EnemyVisualData EnemyVasualCollection::GetVisualdata(std::int32_t wave) const {
    const float w = static_cast<float>(wave);
    // With the default settings, wave 5 reads the gradient at 0.5 and gives scale 1.1.
    return EnemyVisualData(colorGradient.Evaluate(w / 10.0f), minScale + scaleStep * w);
}

}  // namespace rr

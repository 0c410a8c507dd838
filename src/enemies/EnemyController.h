#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "balance/BalanceData.h"
#include "currency/ICurrencyManager.h"
#include "enemies/IEnemyController.h"
#include "field/GridData.h"
#include "field/IBorderCellStorage.h"
#include "field/IGridCreator.h"
#include "platform/Event.h"
#include "platform/Random.h"
#include "platform/SceneNode.h"
#include "platform/Subscription.h"
#include "platform/Vec.h"

namespace rr {

class IEnemyStatsController;
class IEnemyPool;
class EnemyVisualCollection;

// Spawns the current wave's zombies out of its border cells, at most one per frame, and
// keeps the list of zombies in play.
class EnemyController final : public IEnemyController {
  public:
    EnemyController(SceneNode* centerPoint, IGridCreator& gridCreator,
                    IBorderCellStorage& borderCellStorage,
                    IEnemyStatsController& enemyStatsController, IEnemyPool& enemyPool,
                    ICurrencyManager& currencyManager,
                    EnemyVisualCollection& enemyVariationCollection, const BalanceData& balanceData,
                    Random& random);

    void Update() override;
    const std::vector<IEnemy*>& enemies() const override { return enemies_; }
    void KillEnemy(IEnemy* enemy) override;
    void DamageEnemy(IEnemy* enemy, std::int32_t Damage) override;
    void KillAllEnemies() override;
    void ForceKill(Int2 index) override;
    void SetLoadFieldData(EnemiesInFieldDataPtr loadFieldData) override;
    void StartWave(std::int32_t waveCount, const WaveInfo& waveInfo) override;
    Event<IEnemy*>& OnEnemyKill() override { return onEnemyKill_; }
    Event<IEnemy*, std::int32_t>& OnEnemyDamage() override { return onEnemyDamage_; }

    // Spawns one zombie when budget is left and fewer than enemyLimiter are in play.
    void EnemySpawnObserver();
    // Spawns one zombie from a random border cell of the wave.
    void CreateEnemyN(bool isBoss);
    // Puts a zombie of the cell at index into play; nothing when the cell has none to release.
    void CreateEnemy(Int2 index, Vec3 startPose, Vec3 endPose, std::int32_t fakeWave, bool isBoss);

    void AddEnemyBorder(const GridCellPtr& cell);
    void RemoveEnemyBorder(const GridCellPtr& cell);

    std::int32_t enemyLimiter = 100;
    float minSpawnLength = 8.0f;
    float maxSpawnLength = 10.0f;

    std::int32_t currentWave() const { return currentWave_; }
    std::int32_t enemyToSpawnRemaining() const { return enemyToSpawnRemaining_; }
    // The cells of the wave that still have zombies to release, in the order they were added.
    const std::vector<std::pair<GridCellPtr, std::int32_t>>& borders() const { return borders_; }

  private:
    void OnGridCreated(const GridData& gridData);
    // The position of the cell in borders_, or borders_.size().
    std::size_t FindBorder(const GridCell* cell) const;

    SceneNode* centerPoint_;
    IBorderCellStorage& borderCellStorage_;
    IEnemyStatsController& enemyStatsController_;
    IEnemyPool& enemyPool_;
    ICurrencyManager& currencyManager_;
    EnemyVisualCollection& enemyVariationCollection_;
    Random& random_;

    std::vector<IEnemy*> enemies_;
    std::int32_t currentWave_ = 0;
    // A list rather than a hash map so the random pick sees the cells in a fixed order.
    std::vector<std::pair<GridCellPtr, std::int32_t>> borders_;
    GridData gridData_;
    std::int32_t enemyToSpawnRemaining_ = 0;
    EnemiesInFieldDataPtr loadFieldData_;
    bool ignoreUpdate_ = false;

    Event<IEnemy*> onEnemyKill_;
    Event<IEnemy*, std::int32_t> onEnemyDamage_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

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

class IEnemyStatController;
class IEnemyPool;
class EnemyVasualCollection;

// Spawns the current wave's zombies out of its border cells, at most one per frame, and
// keeps the list of zombies in play.
class EnemyController final : public IEnemyController {
  public:
    EnemyController(SceneNode* centerPoint, IGridCreator& gridCreator,
                    IBorderCellStorage& borderCellStorage,
                    IEnemyStatController& enemyStatController, IEnemyPool& enemyPool,
                    ICurrencyManager& currencyManager,
                    EnemyVasualCollection& enemyVariationCollection, const BalanceData& balanceData,
                    Random& random);

    void Update() override;
    const std::vector<IEnemy*>& enemies() const override { return _enemies; }
    void KillEnemy(IEnemy* enemy) override;
    void DamageEnemy(IEnemy* enemy, std::int32_t Damage) override;
    void KillAllEnemies() override;
    void ForceKill(Int2 index) override;
    void SetLoadFieldData(EnemiesInFieldDataPtr loadFieldData) override;
    void StartWave(std::int32_t waveCount, const WaveInfo& waveInfo) override;
    Event<IEnemy*>& OnEnemyKill() override { return _onEnemyKill; }
    Event<IEnemy*, std::int32_t>& OnEnemyDamage() override { return _onEnemyDamage; }

    // Spawns one zombie when budget is left and fewer than enemyLimiter are in play.
    void EnemySpawnObserver();
    // Spawns one zombie from a random border cell of the wave.
    void CreateEnemyN(bool isBoss);
    // Puts a zombie of the cell at index into play; nothing when the cell has none to release.
    void CreateEnemy(Int2 index, Vec3 startPose, Vec3 endPose, std::int32_t fakeWave, bool isBoss);

    void AddEnemyBorder(const GridCellPtr& cell);
    void RemoveEnemyBorder(const GridCellPtr& cell);

    std::int32_t enemyLimiter = 100;
    float minSpawnLenght = 8.0f;
    float maxSpawnLenght = 10.0f;

    std::int32_t currentWave() const { return _currentWave; }
    std::int32_t enemyToSpawnRemaining() const { return _enemyToSpawnRemaining; }
    // The cells of the wave that still have zombies to release, in the order they were added.
    const std::vector<std::pair<GridCellPtr, std::int32_t>>& borders() const { return _borders; }

  private:
    void OnGridCreated(const GridData& gridData);
    // The position of the cell in _borders, or _borders.size().
    std::size_t FindBorder(const GridCell* cell) const;

    SceneNode* _centerPoint;
    IBorderCellStorage& _borderCellStorage;
    IEnemyStatController& _enemyStatController;
    IEnemyPool& _enemypool;
    ICurrencyManager& _currencyManager;
    EnemyVasualCollection& _enemyVariationCollection;
    Random& _random;

    std::vector<IEnemy*> _enemies;
    std::int32_t _currentWave = 0;
    // A list rather than a hash map so the random pick sees the cells in a fixed order.
    std::vector<std::pair<GridCellPtr, std::int32_t>> _borders;
    GridData _gridData;
    std::int32_t _enemyToSpawnRemaining = 0;
    EnemiesInFieldDataPtr _loadFieldData;
    bool _ignoreUpdate = false;

    Event<IEnemy*> _onEnemyKill;
    Event<IEnemy*, std::int32_t> _onEnemyDamage;
    SubscriptionBag _subscriptions;
};

}  // namespace rr

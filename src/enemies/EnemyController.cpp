#include "enemies/EnemyController.h"

#include <algorithm>

#include "enemies/EnemiesInFieldData.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyVasualCollection.h"
#include "enemies/IEnemy.h"
#include "enemies/IEnemyPool.h"
#include "enemies/IEnemyStatController.h"
#include "enemies/WaveInfo.h"

namespace rr {

namespace {

// Walks a list from its last element to its first while fn may remove elements from it
// (or add to it): every element present at the start and still present is visited once.
template <class T, class Fn>
void ForEachBackwards(const std::vector<T>& list, Fn fn) {
    std::size_t i = list.size();
    while (i > 0) {
        --i;
        if (i >= list.size()) {
            i = list.size();
            continue;
        }
        fn(list[i]);
    }
}

}  // namespace

EnemyController::EnemyController(SceneNode* centerPoint, IGridCreator& gridCreator,
                                 IBorderCellStorage& borderCellStorage,
                                 IEnemyStatController& enemyStatController, IEnemyPool& enemyPool,
                                 ICurrencyManager& currencyManager,
                                 EnemyVasualCollection& enemyVariationCollection,
                                 const BalanceData& /*balanceData*/, Random& random)
    : _centerPoint(centerPoint),
      _borderCellStorage(borderCellStorage),
      _enemyStatController(enemyStatController),
      _enemypool(enemyPool),
      _currencyManager(currencyManager),
      _enemyVariationCollection(enemyVariationCollection),
      _random(random) {
    // Room for every zombie the limiter lets into play, so that a spawn never grows the list.
    _enemies.reserve(static_cast<std::size_t>(std::max(enemyLimiter, 0)));
    // Subscribed first, so the gold is paid before any other kill handler runs.
    _subscriptions.Add(_onEnemyKill.Subscribe([this](IEnemy* enemy) {
        _currencyManager.AddCurrency(CurrencyType::Gold, enemy->Gold());
    }));
    _subscriptions.Add(gridCreator.onGridCreated().Subscribe(
        [this](const GridData& gridData) { OnGridCreated(gridData); }));
    _subscriptions.Add(borderCellStorage.onBorderAdded().Subscribe(
        [this](const GridCellPtr& cell) { AddEnemyBorder(cell); }));
    _subscriptions.Add(borderCellStorage.onBorderRemoved().Subscribe(
        [this](const GridCellPtr& cell) { RemoveEnemyBorder(cell); }));
}

void EnemyController::OnGridCreated(const GridData& gridData) {
    _enemyToSpawnRemaining = 0;
    _gridData = gridData;
    while (!_enemies.empty()) {
        IEnemy* enemy = _enemies.back();
        _enemies.pop_back();
        _enemypool.AddToPool(enemy);
    }
}

std::size_t EnemyController::FindBorder(const GridCell* cell) const {
    for (std::size_t i = 0; i < _borders.size(); ++i) {
        if (_borders[i].first.get() == cell)
            return i;
    }
    return _borders.size();
}

void EnemyController::AddEnemyBorder(const GridCellPtr& cell) {
    if (!cell || FindBorder(cell.get()) != _borders.size() || cell->GetWaveCount() != _currentWave)
        return;
    _borders.emplace_back(cell, cell->enemyCount);
}

void EnemyController::RemoveEnemyBorder(const GridCellPtr& cell) {
    const std::size_t at = FindBorder(cell.get());
    if (at != _borders.size())
        _borders.erase(_borders.begin() + static_cast<std::ptrdiff_t>(at));
}

void EnemyController::StartWave(std::int32_t waveCount, const WaveInfo& waveInfo) {
    _ignoreUpdate = true;
    _currentWave = waveCount;
    _enemyToSpawnRemaining = waveInfo.EnemyLeft;
    _borders.clear();
    for (const GridCellPtr& cell : _borderCellStorage.Borders()) {
        if (cell->GetWaveCount() == _currentWave)
            AddEnemyBorder(cell);
    }
    if (_loadFieldData) {
        const auto& saved = _loadFieldData->enemiesInField;
        for (std::size_t i = 0; i < saved.size(); ++i) {
            const EnemyInfo info = saved[i];
            CreateEnemy(info.index, info.pose, info.endPose, info.fakeWave, info.isboss);
        }
    }
    _ignoreUpdate = false;
}

void EnemyController::Update() {
    if (_ignoreUpdate)
        return;
    ForEachBackwards(_enemies, [](IEnemy* enemy) { enemy->Move(); });
    EnemySpawnObserver();
}

void EnemyController::EnemySpawnObserver() {
    if (_enemyToSpawnRemaining != 0 && static_cast<std::int32_t>(_enemies.size()) < enemyLimiter) {
        CreateEnemyN(_enemyToSpawnRemaining == 1);
    }
}

void EnemyController::CreateEnemyN(bool isBoss) {
    if (_borders.empty())
        return;
    const auto pick = _random.Range(0, static_cast<std::int32_t>(_borders.size()));
    const GridCell& cell = *_borders[static_cast<std::size_t>(pick)].first;

    const Vec3 c = cell.centerPose;
    const Vec3 o = _centerPoint ? _centerPoint->WorldPosition() : Vec3(0.0f);
    const Vec3 v = c - o;
    const float length = glm::length(v);
    const Vec3 d = length > 0.00001f ? v / length : Vec3(0.0f);

    const float range = _random.Range(minSpawnLenght, maxSpawnLenght);
    const std::int32_t r = _random.Range(0, 100);
    std::int32_t fakeWave = _currentWave;
    if (r >= 50)
        fakeWave = _random.Range(std::max(_currentWave - 2, 0), _currentWave);

    const Vec3 end = c - 0.5f * d;
    const Vec3 start = end + range * d;
    CreateEnemy(cell.index, start, end, fakeWave, isBoss);
}

void EnemyController::CreateEnemy(Int2 index, Vec3 startPose, Vec3 endPose, std::int32_t fakeWave,
                                  bool isBoss) {
    const GridCell* cell = _gridData.At(index);
    const std::size_t at = cell ? FindBorder(cell) : _borders.size();
    if (at == _borders.size())
        return;

    IEnemy* enemy = _enemypool.GetFromPool();
    _enemies.push_back(enemy);
    const EnemyStats stats = _enemyStatController.GetEnemyStats(fakeWave, isBoss);
    const EnemyVisualData look = _enemyVariationCollection.GetVisualdata(fakeWave);
    enemy->SetData(EnemyData(stats, index, startPose, endPose, _currentWave, fakeWave, look, isBoss,
                             _centerPoint));

    if (--_borders[at].second == 0)
        _borders.erase(_borders.begin() + static_cast<std::ptrdiff_t>(at));
    --_enemyToSpawnRemaining;
}

void EnemyController::DamageEnemy(IEnemy* enemy, std::int32_t Damage) {
    _onEnemyDamage.Raise(enemy, Damage);
}

void EnemyController::KillEnemy(IEnemy* enemy) {
    const auto it = std::find(_enemies.begin(), _enemies.end(), enemy);
    if (it == _enemies.end())
        return;
    _enemies.erase(it);
    _enemypool.AddToPool(enemy);
    _onEnemyKill.Raise(enemy);
}

void EnemyController::KillAllEnemies() {
    ForEachBackwards(_enemies, [this](IEnemy* enemy) { KillEnemy(enemy); });
}

void EnemyController::ForceKill(Int2 index) {
    ForEachBackwards(_enemies, [index](IEnemy* enemy) {
        if (enemy->Index() == index)
            enemy->Die();
    });
}

void EnemyController::SetLoadFieldData(EnemiesInFieldDataPtr loadFieldData) {
    _loadFieldData = std::move(loadFieldData);
}

}  // namespace rr

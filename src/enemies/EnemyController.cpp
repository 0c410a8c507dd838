/*
 * Releases a wave's zombies from its border cells and keeps the list of those in play. StartWave
 * sets the budget, gathers the wave's cells and restores saved zombies; after that, Update moves
 * the zombies and may add one. A new zombie passes from EnemySpawnObserver through CreateEnemyN,
 * which picks its place, to CreateEnemy, which charges it to both the cell and the budget. The
 * grid has to be created before that, because CreateEnemy finds the cell through the stored grid
 * data.
 */
#include "enemies/EnemyController.h"

#include <algorithm>

#include "enemies/EnemiesInFieldData.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyVisualCollection.h"
#include "enemies/IEnemy.h"
#include "enemies/IEnemyPool.h"
#include "enemies/IEnemyStatsController.h"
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
        // One call may remove several elements. If the call on index 4 of 5 leaves only 2, index 3
        // no longer exists, so the walk resumes from the new end at index 1.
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
                                 IEnemyStatsController& enemyStatsController, IEnemyPool& enemyPool,
                                 ICurrencyManager& currencyManager,
                                 EnemyVisualCollection& enemyVariationCollection,
                                 const BalanceData& /*balanceData*/, Random& random)
    : centerPoint_(centerPoint),
      borderCellStorage_(borderCellStorage),
      enemyStatsController_(enemyStatsController),
      enemyPool_(enemyPool),
      currencyManager_(currencyManager),
      enemyVariationCollection_(enemyVariationCollection),
      random_(random) {
    // Room for every zombie the limiter lets into play, so that a spawn never grows the list.
    enemies_.reserve(static_cast<std::size_t>(std::max(enemyLimiter, 0)));
    // Subscribed first, so the gold is paid before any other kill handler runs.
    subscriptions_.Add(onEnemyKill_.Subscribe([this](IEnemy* enemy) {
        currencyManager_.AddCurrency(CurrencyType::Gold, enemy->Gold());
    }));
    subscriptions_.Add(gridCreator.onGridCreated().Subscribe(
        [this](const GridData& gridData) { OnGridCreated(gridData); }));
    subscriptions_.Add(borderCellStorage.onBorderAdded().Subscribe(
        [this](const GridCellPtr& cell) { AddEnemyBorder(cell); }));
    subscriptions_.Add(borderCellStorage.onBorderRemoved().Subscribe(
        [this](const GridCellPtr& cell) { RemoveEnemyBorder(cell); }));
}

// Clears the field without raising the kill event, so these zombies pay no gold. The zero budget
// stops spawning until the next StartWave.
void EnemyController::OnGridCreated(const GridData& gridData) {
    enemyToSpawnRemaining_ = 0;
    gridData_ = gridData;
    while (!enemies_.empty()) {
        IEnemy* enemy = enemies_.back();
        enemies_.pop_back();
        enemyPool_.AddToPool(enemy);
    }
}

std::size_t EnemyController::FindBorder(const GridCell* cell) const {
    for (std::size_t i = 0; i < borders_.size(); ++i) {
        if (borders_[i].first.get() == cell)
            return i;
    }
    return borders_.size();
}

void EnemyController::AddEnemyBorder(const GridCellPtr& cell) {
    // Cells of other waves and cells already listed are ignored; a second entry would let a cell
    // release its zombies twice.
    if (!cell || FindBorder(cell.get()) != borders_.size() || cell->GetWaveCount() != currentWave_)
        return;
    // The count is copied, so spawning counts down here and leaves the cell's own enemyCount as it
    // was.
    borders_.emplace_back(cell, cell->enemyCount);
}

void EnemyController::RemoveEnemyBorder(const GridCellPtr& cell) {
    const std::size_t at = FindBorder(cell.get());
    if (at != borders_.size())
        borders_.erase(borders_.begin() + static_cast<std::ptrdiff_t>(at));
}

void EnemyController::StartWave(std::int32_t waveCount, const WaveInfo& waveInfo) {
    // Keeps Update idle while the budget, borders and restored zombies are being set up.
    ignoreUpdate_ = true;
    currentWave_ = waveCount;
    enemyToSpawnRemaining_ = waveInfo.enemyLeft;
    borders_.clear();
    for (const GridCellPtr& cell : borderCellStorage_.Borders()) {
        if (cell->GetWaveCount() == currentWave_)
            AddEnemyBorder(cell);
    }
    if (loadFieldData_) {
        const auto& saved = loadFieldData_->enemiesInField;
        for (std::size_t i = 0; i < saved.size(); ++i) {
            const EnemyInfo info = saved[i];
            // Restored zombies are charged like new ones: a budget of 10 with 4 restored leaves 6
            // to spawn. The borders must therefore be gathered before this loop.
            CreateEnemy(info.index, info.pose, info.endPose, info.fakeWave, info.isBoss);
        }
    }
    ignoreUpdate_ = false;
}

void EnemyController::Update() {
    if (ignoreUpdate_)
        return;
    // Walked backwards because a move may take the zombie off the list.
    ForEachBackwards(enemies_, [](IEnemy* enemy) { enemy->Move(); });
    EnemySpawnObserver();
}

void EnemyController::EnemySpawnObserver() {
    if (enemyToSpawnRemaining_ != 0 && static_cast<std::int32_t>(enemies_.size()) < enemyLimiter) {
        // The last zombie of the budget is the boss.
        CreateEnemyN(enemyToSpawnRemaining_ == 1);
    }
}

void EnemyController::CreateEnemyN(bool isBoss) {
    if (borders_.empty())
        return;
    // Relies on Range leaving out its upper bound, otherwise the pick could fall one past the last
    // cell.
    const auto pick = random_.Range(0, static_cast<std::int32_t>(borders_.size()));
    const GridCell& cell = *borders_[static_cast<std::size_t>(pick)].first;

    const Vec3 c = cell.centerPose;
    const Vec3 o = centerPoint_ ? centerPoint_->WorldPosition() : Vec3(0.0f);
    const Vec3 v = c - o;
    const float length = glm::length(v);
    // A cell lying on the centre has no direction; zero avoids a division by zero and makes start
    // and end coincide.
    const Vec3 d = length > 0.00001f ? v / length : Vec3(0.0f);

    const float range = random_.Range(minSpawnLength, maxSpawnLength);
    const std::int32_t r = random_.Range(0, 100);
    std::int32_t fakeWave = currentWave_;
    // About half the zombies take stats and look from up to two waves back: in wave 5 from wave 3
    // or 4. The max keeps the lower bound from going below 0.
    if (r >= 50)
        fakeWave = random_.Range(std::max(currentWave_ - 2, 0), currentWave_);

    // The walk ends half a unit from the cell's centre, on the side of the field's centre, and
    // starts further out on the same line. With the centre at 0, a cell at 10 and a range of 8, it
    // runs from 17.5 to 9.5.
    const Vec3 end = c - 0.5f * d;
    const Vec3 start = end + range * d;
    CreateEnemy(cell.index, start, end, fakeWave, isBoss);
}

void EnemyController::CreateEnemy(Int2 index, Vec3 startPose, Vec3 endPose, std::int32_t fakeWave,
                                  bool isBoss) {
    const GridCell* cell = gridData_.At(index);
    const std::size_t at = cell ? FindBorder(cell) : borders_.size();
    // Leaves before anything is taken from the pool or the budget.
    if (at == borders_.size())
        return;

    IEnemy* enemy = enemyPool_.GetFromPool();
    enemies_.push_back(enemy);
    const EnemyStats stats = enemyStatsController_.GetEnemyStats(fakeWave, isBoss);
    const EnemyVisualData look = enemyVariationCollection_.GetVisualData(fakeWave);
    enemy->SetData(EnemyData(stats, index, startPose, endPose, currentWave_, fakeWave, look, isBoss,
                             centerPoint_));

    // A cell leaves the list with its last zombie, so the random pick only meets cells that still
    // have some.
    if (--borders_[at].second == 0)
        borders_.erase(borders_.begin() + static_cast<std::ptrdiff_t>(at));
    --enemyToSpawnRemaining_;
}

// Only announces the hit; no health is changed here.
void EnemyController::DamageEnemy(IEnemy* enemy, std::int32_t Damage) {
    onEnemyDamage_.Raise(enemy, Damage);
}

void EnemyController::KillEnemy(IEnemy* enemy) {
    const auto it = std::find(enemies_.begin(), enemies_.end(), enemy);
    // A zombie no longer in play is ignored, so a repeated kill does not pay its gold twice.
    if (it == enemies_.end())
        return;
    enemies_.erase(it);
    enemyPool_.AddToPool(enemy);
    // Handlers run when the zombie is already off the list and back in the pool; the gold handler
    // still reads its Gold() then.
    onEnemyKill_.Raise(enemy);
}

void EnemyController::KillAllEnemies() {
    // Goes through KillEnemy, so unlike a grid change this pays gold for the zombies.
    ForEachBackwards(enemies_, [this](IEnemy* enemy) { KillEnemy(enemy); });
}

void EnemyController::ForceKill(Int2 index) {
    ForEachBackwards(enemies_, [index](IEnemy* enemy) {
        if (enemy->Index() == index)
            enemy->Die();
    });
}

// Read only by StartWave, so it has to be set before the wave that should restore the zombies.
void EnemyController::SetLoadFieldData(EnemiesInFieldDataPtr loadFieldData) {
    loadFieldData_ = std::move(loadFieldData);
}

}  // namespace rr

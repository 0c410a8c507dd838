#pragma once

#include <memory>
#include <vector>

#include "currency/ICurrencyManager.h"
#include "enemies/EnemyData.h"
#include "enemies/IEnemy.h"
#include "enemies/IEnemyController.h"
#include "enemies/IEnemyPool.h"
#include "enemies/IEnemyStatsController.h"
#include "field/GridData.h"
#include "field/IBorderCellStorage.h"
#include "field/IGridCreator.h"

namespace rr::enemyTest {

// A grid of sx by sy cells of one unit, cell (x, y) centred at world (x, 0, y).
inline GridData MakeUnitGrid(std::int32_t sx, std::int32_t sy) {
    auto cells = std::make_shared<CellArray>();
    for (std::int32_t x = 0; x < sx; ++x) {
        cells->emplace_back();
        for (std::int32_t y = 0; y < sy; ++y) {
            cells->back().push_back(std::make_shared<GridCell>(
                Vec3(static_cast<float>(x), 0.0f, static_cast<float>(y)), 0.5f, Int2(x, y)));
        }
    }
    return GridData(cells, nullptr);
}

// A grid creator whose grid the test hands in.
class FakeGridCreator final : public IGridCreator {
  public:
    GridData CreateGrid(const FieldPropertyPtr&) override {
        created.Raise(grid);
        return grid;
    }
    Event<const GridData&>& onGridCreated() override { return created; }
    // Announces grid as the new grid.
    void Announce(const GridData& g) {
        grid = g;
        created.Raise(grid);
    }

    GridData grid;
    Event<const GridData&> created;
};

// The border cells, as a plain list that raises the storage's events.
class FakeBorderStorage final : public IBorderCellStorage {
  public:
    void Clear() override { borders.clear(); }
    const std::vector<GridCellPtr>& Borders() const override { return borders; }
    bool IsBorder(const GridCell* cell) const override {
        for (const auto& b : borders)
            if (b.get() == cell)
                return true;
        return false;
    }
    void AddCell(const GridCellPtr& cell) override {
        if (IsBorder(cell.get()))
            return;
        borders.push_back(cell);
        cell->SetCellState(CellState::EnemyBorder);
        added.Raise(cell);
    }
    void RemoveCell(const GridCellPtr& cell) override {
        for (auto it = borders.begin(); it != borders.end(); ++it) {
            if (*it == cell) {
                borders.erase(it);
                removed.Raise(cell);
                return;
            }
        }
    }
    Event<const GridCellPtr&>& onBorderAdded() override { return added; }
    Event<const GridCellPtr&>& onBorderRemoved() override { return removed; }

    std::vector<GridCellPtr> borders;
    Event<const GridCellPtr&> added;
    Event<const GridCellPtr&> removed;
};

// Gold that only adds up, with a count of the payments.
class FakeCurrency final : public ICurrencyManager {
  public:
    Event<CurrencyType, std::int32_t>& onCurrencyChange() override { return changed; }
    void AddCurrency(CurrencyType, std::int32_t val) override {
        gold += val;
        ++payments;
    }
    void SetCurrency(CurrencyType, std::int32_t val) override { gold = val; }
    bool IsEnough(CurrencyType, std::int32_t val) const override { return gold >= val; }
    std::int32_t GetCurrency(CurrencyType) const override { return gold; }

    std::int32_t gold = 0;
    int payments = 0;
    Event<CurrencyType, std::int32_t> changed;
};

// Gold 10 per zombie plus its stats wave, 1000 for a boss; 1 hit point.
class FakeStatController final : public IEnemyStatsController {
  public:
    EnemyStats GetEnemyStats(std::int32_t wave, bool isBoss) const override {
        return EnemyStats(1.0f, isBoss ? 1000 : 10 + wave);
    }
};

// A zombie without a scene object: it keeps what it was given and dies through its
// controller, as a real one does.
class FakeEnemy final : public IEnemy {
  public:
    explicit FakeEnemy(IEnemyController& controller) : controller_(controller) {}

    void SetDamage(float damage) override {
        if (!dead)
            controller_.DamageEnemy(this, static_cast<std::int32_t>(damage));
    }
    bool IsDead() const override { return dead; }
    void Move() override { ++moves; }
    void Die() override {
        dead = true;
        controller_.KillEnemy(this);
    }
    Int2 Index() const override { return data.index; }
    void SetData(const EnemyData& enemyData) override {
        data = enemyData;
        dead = false;
        info = EnemyInfo(enemyData.index, enemyData.startPose, enemyData.endPosition,
                         enemyData.fakeWave, enemyData.isBoss);
    }
    SceneNode* transform() const override { return nullptr; }
    EnemyInfo& GetEnemyInfo() override { return info; }
    std::int32_t Gold() const override { return data.stats.gold; }

    EnemyData data;
    EnemyInfo info;
    bool dead = false;
    int moves = 0;

  private:
    IEnemyController& controller_;
};

// A pool of fake zombies that grows on demand and counts what is out.
class FakeEnemyPool final : public IEnemyPool {
  public:
    void CreatePool(IEnemyController& controller) override { controller_ = &controller; }
    IEnemy* GetFromPool() override {
        if (waiting.empty()) {
            made.push_back(std::make_unique<FakeEnemy>(*controller_));
            waiting.push_back(made.back().get());
        }
        IEnemy* e = waiting.back();
        waiting.pop_back();
        ++out;
        return e;
    }
    void AddToPool(IEnemy* item) override {
        waiting.push_back(item);
        --out;
    }
    void ResetPool() override {}

    std::vector<std::unique_ptr<FakeEnemy>> made;
    std::vector<IEnemy*> waiting;
    int out = 0;

  private:
    IEnemyController* controller_ = nullptr;
};

}  // namespace rr::enemyTest

/*
 * Three event streams feed the running totals: a level start zeroes them, a kill adds one and the
 * enemy's gold, a cleared cell adds one. Each handler raises onChange_ last, so a listener reads
 * figures that already agree.
 */
#include "ui/LevelResultCounter.h"

#include <algorithm>
#include <limits>

#include "enemies/IEnemy.h"

namespace rr {
namespace {

// A sum that stops at the largest value instead of overflowing.
std::int32_t Add(std::int32_t sum, std::int32_t value) {
    // The 64-bit sum cannot wrap before it is clamped to 0..2147483647.
    const std::int64_t total = static_cast<std::int64_t>(sum) + value;
    return static_cast<std::int32_t>(std::min<std::int64_t>(
        std::max<std::int64_t>(total, 0), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

LevelResultCounter::LevelResultCounter(ILevelManager& levelManager,
                                       IEnemyController& enemyController,
                                       Event<const GridCellPtr&>& cellCleared) {
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool) {
        kills_ = 0;
        gold_ = 0;
        cells_ = 0;
        onChange_.Raise();
    }));
    subscriptions_.Add(enemyController.OnEnemyKill().Subscribe([this](IEnemy* enemy) {
        kills_ = Add(kills_, 1);
        // A null enemy still counts as a kill but adds no gold.
        if (enemy != nullptr)
            gold_ = Add(gold_, enemy->Gold());
        onChange_.Raise();
    }));
    subscriptions_.Add(cellCleared.Subscribe([this](const GridCellPtr&) {
        cells_ = Add(cells_, 1);
        onChange_.Raise();
    }));
}

}  // namespace rr

/*
 * Turns the enemy controller's hit and kill events into floating texts, each taken from one of two
 * pools. Both handlers format their number and pass it to ShowOver, which places the text in the
 * world above the zombie.
 */
#include "ui/UiWorldHitIndicatorPanel.h"

#include <fmt/format.h>

#include <string>

#include "enemies/IEnemy.h"
#include "enemies/IEnemyController.h"
#include "platform/SceneNode.h"

namespace rr {
namespace {

// Shows text on a text from the pool at the zombie's position raised by lift.
void ShowOver(IPool<FloatingTextMono*>& pool, const IEnemy* enemy, const std::string& text,
              float lift) {
    // Checked before the pool is asked, so that no text is taken out and then left without being
    // activated.
    if (enemy == nullptr || enemy->transform() == nullptr) {
        return;
    }
    FloatingTextMono* floating = pool.GetFromPool();
    // When the pool gives nothing, this number is simply not shown.
    if (floating == nullptr) {
        return;
    }
    floating->Activate(text, enemy->transform()->WorldPosition() + Vec3(0.0f, lift, 0.0f));
}

}  // namespace

UiWorldHitIndicatorPanel::UiWorldHitIndicatorPanel(IEnemyController& enemyController,
                                                   IPool<FloatingTextMono*>& damagePool,
                                                   IPool<FloatingTextMono*>& goldPool)
    : damagePool_(damagePool), goldPool_(goldPool) {
    subscriptions_.Add(
        enemyController.OnEnemyKill().Subscribe([this](IEnemy* enemy) { OnEnemyDie(enemy); }));
    subscriptions_.Add(enemyController.OnEnemyDamage().Subscribe(
        [this](IEnemy* enemy, std::int32_t damage) { OnEnemyHit(enemy, damage); }));
}

// The lift of 0.5 starts damage below the gold, which starts at 1.0, so the two do not begin on
// the same spot when a hit kills.
void UiWorldHitIndicatorPanel::OnEnemyHit(IEnemy* enemy, std::int32_t damage) {
    ShowOver(damagePool_, enemy, fmt::format("-{}", damage), 0.5f);
}

void UiWorldHitIndicatorPanel::OnEnemyDie(IEnemy* enemy) {
    // ShowOver checks for null as well, but Gold() is read before that call.
    if (enemy == nullptr) {
        return;
    }
    ShowOver(goldPool_, enemy, fmt::format("+{}", enemy->Gold()), 1.0f);
}

}  // namespace rr

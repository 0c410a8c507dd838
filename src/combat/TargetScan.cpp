/*
 * Snapshots living enemies and their positions for one round of aiming.
 */
#include "combat/TargetScan.h"

#include "enemies/IEnemy.h"
#include "platform/SceneNode.h"

namespace rr {

void TargetScan::Gather(const std::vector<IEnemy*>& enemies) {
    targets_.clear();
    for (IEnemy* enemy : enemies) {
        if (enemy == nullptr || enemy->IsDead())
            continue;
        if (const SceneNode* node = enemy->transform())
            targets_.push_back(Target{enemy, node->WorldPosition()});
    }
    // Set even when no enemy qualified, so an empty list still counts as gathered.
    gathered_ = true;
}

void TargetScan::Clear() {
    targets_.clear();
    gathered_ = false;
}

}  // namespace rr

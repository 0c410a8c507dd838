#pragma once

#include <cstddef>
#include <vector>

#include "platform/Vec.h"

namespace rr {

class IEnemy;

// The zombies the train's cannons may aim at during one round of their updates, each with its
// world position, gathered once for all of them instead of once per cannon. Nothing the
// cannons do moves or kills a zombie, so every cannon sees what it would have looked up.
class TargetScan {
  public:
    struct Target {
        IEnemy* enemy;
        Vec3 position;
    };

    // Takes the living zombies with a scene node, in the list's order.
    void Gather(const std::vector<IEnemy*>& enemies);
    // Forgets them: until the next Gather, cannons look for themselves.
    void Clear();
    // Room for count zombies, so that gathering that many never reaches the heap.
    void Reserve(std::size_t count) { targets_.reserve(count); }

    bool IsGathered() const { return gathered_; }
    const std::vector<Target>& Targets() const { return targets_; }

  private:
    std::vector<Target> targets_;
    bool gathered_ = false;
};

}  // namespace rr

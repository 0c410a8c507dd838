#pragma once

#include "combat/MonoPool.h"
#include "train/MonoTrainCarriage.h"

namespace rr {

// The pool of carriage scene objects. A carriage in play hangs under the scene root; an idle
// one waits under the pool's node, which keeps it out of sight.
class MonoCarriagePool final : public MonoPool<MonoTrainCarriage> {
  public:
    MonoCarriagePool(Maker carriageTemplate, SceneNode* parent_)
        : MonoPool(std::move(carriageTemplate), parent_) {}

    MonoTrainCarriage* GetFromPool() override;
    void AddToPool(MonoTrainCarriage* item) override;
};

}  // namespace rr

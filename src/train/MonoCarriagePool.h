#pragma once

#include "combat/MonoPool.h"
#include "train/MonoTrainCarriage.h"

namespace rr {

// The pool of carriage scene objects. A carriage in play hangs under the scene root and is
// shown; an idle one waits hidden at the origin of the pool's node.
class MonoCarriagePool final : public MonoPool<MonoTrainCarriage> {
  public:
    MonoCarriagePool(Maker carriageTemplate, SceneNode* parent_)
        : MonoPool(std::move(carriageTemplate), parent_) {}

    MonoTrainCarriage* GetFromPool() override;
    void AddToPool(MonoTrainCarriage* item) override;
    void GenerateExtraItems() override;
};

}  // namespace rr

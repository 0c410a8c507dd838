#pragma once

#include <cstddef>
#include <vector>

#include "pool/MonoPool.h"
#include "train/MonoTrainCarriage.h"

namespace rr {

// The pool of carriage scene objects. A carriage in play hangs under the scene root and is
// shown; an idle one waits hidden at the origin of the pool's node.
class MonoCarriagePool final : public MonoPool<MonoTrainCarriage> {
  public:
    MonoCarriagePool(Maker carriageTemplate, SceneNode* parent)
        : MonoPool(std::move(carriageTemplate), parent) {}

    MonoTrainCarriage* GetFromPool() override;
    void AddToPool(MonoTrainCarriage* item) override;
    // Takes the next spares, or makes new objects once they are used up.
    void GenerateExtraItems() override;

    // Makes count carriage objects ahead of need and keeps them apart from the queue: a refill
    // takes them in the order they were made before it makes new ones, so the queue hands out
    // the same objects in the same order as when each was made on demand, without making one
    // in play.
    void MakeSpares(std::size_t count);
    std::size_t SpareCount() const { return spares_.size() - nextSpare_; }

  private:
    // A new object, with a place kept for it under the scene root and for the camera's
    // anchor under it.
    MonoTrainCarriage* MakeRoomedItem();

    std::vector<MonoTrainCarriage*> spares_;
    std::size_t nextSpare_ = 0;
};

}  // namespace rr

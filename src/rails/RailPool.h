#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/RingQueue.h"
#include "pool/IPool.h"
#include "rails/BaseRail.h"

namespace rr {

class SceneNode;

// Makes one new piece from the pool's template as a child of the given node.
using RailPieceMaker = std::function<std::unique_ptr<BaseRail>(SceneNode* parent)>;

// The pool of one kind of rail piece. It owns every piece it ever made; idle pieces wait in
// the queue at the origin of the pool's node, and the pool grows whenever it runs short.
class RailPool final : public IPool<IMonoRail*> {
  public:
    RailPool(RailPieceMaker pieceTemplate, SceneNode* parent);
    RailPool(const RailPool&) = delete;
    RailPool& operator=(const RailPool&) = delete;

    void Init();
    IMonoRail* GetFromPool() override;
    void AddToPool(IMonoRail* rail) override;
    void ResetPool() override;
    void Prepare(std::size_t idle) override;
    void StockFor(std::size_t inUse) override;
    // Makes pieces ahead of need, kept back until the queue runs dry, until the pool owns
    // `owned` of them.
    void StockUpTo(std::size_t owned);
    // Pieces made ahead of need that no refill has taken yet.
    std::size_t StockCount() const { return stock_.size() - nextStock_; }

    const std::vector<IMonoRail*>& RailsInField() const { return railsInField_; }
    // Every piece the pool has made, idle or handed out.
    std::size_t OwnedCount() const { return pieces_.size(); }

    // Idle pieces, the next one to be handed out at the front. A ring, so that handing
    // pieces out and taking them back does not reach the heap.
    RingQueue<IMonoRail*> pool;
    std::int32_t minPoolSize = 1;
    std::int32_t generateCount = 3;
    std::int32_t poolSize = 0;

  private:
    void Generate();

    RailPieceMaker template_;
    SceneNode* parent_;
    std::vector<IMonoRail*> railsInField_;
    std::vector<std::unique_ptr<BaseRail>> pieces_;
    // Made by StockUpTo, taken by Generate from nextStock_ on.
    std::vector<IMonoRail*> stock_;
    std::size_t nextStock_ = 0;
};

}  // namespace rr

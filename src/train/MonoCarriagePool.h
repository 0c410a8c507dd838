#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "rails/IPool.h"

namespace rr {

class MonoTrainCarriage;
class SceneNode;

// Makes one new carriage scene object as a child of the given node.
using CarriageMaker = std::function<std::unique_ptr<MonoTrainCarriage>(SceneNode* parent)>;

// The pool of carriage scene objects. A carriage in play hangs under the scene root; an idle
// one waits under the pool's node, which keeps it out of sight. The pool owns every object
// it ever made and grows when it runs short.
class MonoCarriagePool final : public IPool<MonoTrainCarriage*> {
  public:
    MonoCarriagePool(CarriageMaker carriageTemplate, SceneNode* parent_);
    ~MonoCarriagePool() override;
    MonoCarriagePool(const MonoCarriagePool&) = delete;
    MonoCarriagePool& operator=(const MonoCarriagePool&) = delete;

    void Init();
    MonoTrainCarriage* GetFromPool() override;
    void AddToPool(MonoTrainCarriage* item) override;
    void ResetPool() override;
    // Hands an object the scene already holds to the pool, at the back of the queue.
    void Adopt(std::unique_ptr<MonoTrainCarriage> item);

    const std::vector<MonoTrainCarriage*>& objectsInField() const { return _objectsInField; }
    std::size_t OwnedCount() const { return _owned.size(); }

    // Idle objects, the next one to be handed out at the front.
    std::deque<MonoTrainCarriage*> pool;
    std::int32_t minPoolSize = 1;
    std::int32_t generateCount = 3;

  private:
    void GenerateExtraItems();

    CarriageMaker _template;
    SceneNode* parent;
    std::vector<MonoTrainCarriage*> _objectsInField;
    std::vector<std::unique_ptr<MonoTrainCarriage>> _owned;
};

}  // namespace rr

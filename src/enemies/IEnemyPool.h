#pragma once

#include "pool/IPool.h"

namespace rr {

class IEnemy;
class IEnemyController;

// The zombie pool. It owns every zombie it makes and never destroys one.
class IEnemyPool : public IPool<IEnemy*> {
  public:
    ~IEnemyPool() override = default;
    // Makes the zombies up front, each reporting to controller.
    virtual void CreatePool(IEnemyController& controller) = 0;
};

}  // namespace rr

#pragma once

#include "combat/ParticleType.h"

namespace rr {

class PoolParticle;

// Hands out hit effects by kind, already playing.
class IFxPoolManager {
  public:
    virtual ~IFxPoolManager() = default;
    // Nullptr for a kind that has no pool.
    virtual PoolParticle* GetFromPool(ParticleType type) = 0;
};

}  // namespace rr

#pragma once

#include <cstdint>

#include "combat/ParticleType.h"
#include "combat/PoolParticle.h"
#include "pool/MonoPool.h"

namespace rr {

// The pool of one kind of hit effect. It makes poolSize effects at Init and hands them out
// already playing; effects stay under the pool's node all their life.
class FxPool final : public MonoPool<PoolParticle> {
  public:
    FxPool(Maker templateObject, SceneNode* parent, ParticleType type, std::int32_t size);

    // The base Init, then CreatePool.
    void Init() override;
    // Replaces the queue with poolSize new effects.
    void CreatePool() override;
    PoolParticle* GetFromPool() override;
    void GenerateExtraItems() override;
    // Ends every playing effect before taking it back.
    void ResetPool() override;

    ParticleType particleType;

  private:
    void MakeEffects(std::int32_t count);
};

}  // namespace rr

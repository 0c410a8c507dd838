/*
 * Hooks physics, looks and the freeing of destroyed nodes into the frame loop as callbacks.
 */
#include "engine/EngineCore.h"

namespace rr {

EngineCore::EngineCore(IKeyValueStore& store, ILog& log, std::uint32_t seed)
    : store(store),
      log(log),
      random(seed),
      loop(streams, clock, tweens),
      application(loop),
      physics(scene),
      looks(scene) {
    // The callbacks capture this, so the core must keep its address.
    loop.SetPhysicsStep([this](float dt) { physics.Step(dt); });
    loop.SetLooks([this](float dt) { looks.Run(dt); });
    loop.SetEndOfFrame([this] { scene.FreeDestroyed(); });
}

}  // namespace rr

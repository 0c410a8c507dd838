/*
 * Builds the engine core first, then the services taken from it, the focus, the saves and the
 * field, each from members made before it, so their declaration order in the class must stay.
 */
#include "main/PartialGame.h"

namespace rr {

PlatformServices PlatformServicesOf(EngineCore& engine) {
    return PlatformServices{engine.log,   engine.random, engine.streams,
                            engine.clock, engine.tweens, engine.scene,
                            engine.store, engine.spline, engine.application};
}

PartialGame::PartialGame(IKeyValueStore& store, ILog& log, std::uint32_t seed,
                         const FieldSettings& fieldSettings)
    : engine(store, log, seed),
      platform(PlatformServicesOf(engine)),
      focus(engine.application, log),
      saves(focus, platform),
      field(fieldSettings, platform) {
    field.Init(saves);
}

}  // namespace rr

#pragma once

#include <cstdint>

#include "app/FieldContainer.h"
#include "app/FieldSettings.h"
#include "app/PlatformServices.h"
#include "app/SavesContainer.h"
#include "engine/EngineCore.h"
#include "frame/GameFocusController.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

// The platform services of an engine core, as the composition root is handed them.
PlatformServices PlatformServicesOf(EngineCore& engine);

// Part of the game for the rigs, benchmarks and tools that need less than all of it: the engine
// core and its platform services, the focus, the saves and the field over a given store, wired
// in the order of the game's start-up but without enemies, train or interface. Nothing is
// loaded: the caller starts the saves or hands the field loader a field.
class PartialGame {
  public:
    PartialGame(IKeyValueStore& store, ILog& log, std::uint32_t seed,
                const FieldSettings& fieldSettings = FieldSettings{});
    PartialGame(const PartialGame&) = delete;
    PartialGame& operator=(const PartialGame&) = delete;

    EngineCore engine;
    PlatformServices platform;
    GameFocusController focus;
    SavesContainer saves;
    FieldContainer field;
};

}  // namespace rr

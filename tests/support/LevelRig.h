#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/CurrencyManager.h"
#include "engine/CapturingLog.h"
#include "level/LevelDataSerializer.h"
#include "level/LevelManager.h"
#include "level/LevelVisualController.h"
#include "main/PartialGame.h"

namespace rr {

// The save, field and level services of the game over a given store, wired in
// the order of the game's start-up, without enemies, train or interface.
class LevelRig {
  public:
    LevelRig(IKeyValueStore& store, std::vector<LevelData> levels);

    // Loads every slot and starts the current level, as start-up does.
    void Start();

    CapturingLog log;
    PartialGame game;
    GameFocusController& focus;
    SavesContainer& saves;
    FieldContainer& field;
    LevelVisualController visuals;
    LevelDataSerializer serializer;
    LevelManager levels;
    std::unique_ptr<CurrencyManager> gold;
};

}  // namespace rr

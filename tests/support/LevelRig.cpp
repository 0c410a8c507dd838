/*
 * Wires the save, field and level services for tests that need levels but no full game. The
 * constructor only connects them; nothing is loaded until Start.
 */
#include "support/LevelRig.h"

namespace rr {

namespace {
std::vector<LevelZoneInfo> TestZones() {
    std::vector<LevelZoneInfo> zones(3);
    zones[0].levelZoneType = LevelZoneType::Grass;
    zones[1].levelZoneType = LevelZoneType::Desert;
    zones[2].levelZoneType = LevelZoneType::Violet;
    return zones;
}
}  // namespace

LevelRig::LevelRig(IKeyValueStore& store, std::vector<LevelData> levelAssets)
    : game(store, log, 7),
      focus(game.focus),
      saves(game.saves),
      field(game.field),
      visuals(TestZones(), nullptr, field.zonePlaneNode),
      serializer(*saves.saveFieldController, *saves.saveStartLevelDataController, log),
      levels(std::move(levelAssets)) {
    // The visuals are initialised before the level manager receives them, and gold is created
    // last, over the initialised manager.
    visuals.Init();
    levels.Init(visuals, serializer, *saves.gameDataSaveManager, *field.fieldLoader,
                *field.propsManager, focus, saves.saveLoadController.get());
    gold = std::make_unique<CurrencyManager>(*saves.gameDataSaveManager, levels);
}

void LevelRig::Start() {
    // The slots are loaded before the load controller is asked whether this is a new game.
    saves.Execute();
    levels.StartLevel(saves.saveLoadController->IsNewGame());
}

}  // namespace rr

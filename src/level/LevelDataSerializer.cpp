/*
 * Each method parses one text of a level and passes the result to its controller, with the level's
 * id in the label given to the parser.
 */
#include "level/LevelDataSerializer.h"

#include "field/FieldSaveData.h"
#include "field/LevelStartData.h"

namespace rr {

LevelDataSerializer::LevelDataSerializer(
    ISaveFieldController& saveFieldController,
    ISaveStartLevelDataController& saveStartLevelDataController, ILog& log)
    : saveFieldController_(saveFieldController),
      saveStartLevelDataController_(saveStartLevelDataController),
      log_(log) {}

void LevelDataSerializer::CreateBorderData(const LevelData& data) {
    LevelStartDataParse parsed =
        ParseLevelStartData(data.startBorderData, "level " + data.levelId + " startborderData");
    // The caller gets no sign of a failure: LevelManager::StartLevel goes on to load the field.
    if (!parsed.data) {
        log_.Error(parsed.error);
        return;
    }
    saveStartLevelDataController_.SetLevelStartData(parsed.data);
}

// StartLevel calls this for new levels only, so a resumed one keeps its current field.
void LevelDataSerializer::CreateLevelData(const LevelData& data) {
    FieldSaveDataParse parsed =
        ParseFieldSaveData(data.saveFieldData, "level " + data.levelId + " saveFieldData");
    if (!parsed.data) {
        log_.Error(parsed.error);
        return;
    }
    saveFieldController_.SetSaveFieldData(parsed.data);
}

}  // namespace rr

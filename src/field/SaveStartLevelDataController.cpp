/*
 * Stores a level's starting cells in one shared object, made on the first call if none was set;
 * later calls overwrite its values in place, so other holders see them.
 */
#include "field/SaveStartLevelDataController.h"

namespace rr {

void SaveStartLevelDataController::SaveStartWavePoses(const std::vector<Int2>& startWave,
                                                      const std::vector<Int2>& startIgnoreCells,
                                                      Int2 startCel) {
    if (!levelStartData_)
        levelStartData_ = std::make_shared<LevelStartData>();
    levelStartData_->startWavePositions = startWave;
    levelStartData_->startIgnoreCells = startIgnoreCells;
    levelStartData_->startTrainCell = startCel;
}

}  // namespace rr

/*
 * Fills the start data held in memory from the given lists and train cell.
 */
#include "field/SaveStartlevelDataController.h"

namespace rr {

void SaveStartlevelDataController::SaveStartWavePoses(const std::vector<Int2>& startWave,
                                                      const std::vector<Int2>& startIgnoreCells,
                                                      Int2 startCel) {
    if (!_levelStartData)
        _levelStartData = std::make_shared<LevelStartData>();
    // The existing object is changed in place, so everyone already sharing the pointer sees the
    // new values.
    _levelStartData->StartWavePositions = startWave;
    _levelStartData->StartIgnoreCells = startIgnoreCells;
    _levelStartData->startTraincell = startCel;
}

}  // namespace rr

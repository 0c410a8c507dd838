#pragma once

#include "field/ISaveStartLevelDataController.h"

namespace rr {

// The start-data controller; holds nothing until a level sets its start data.
class SaveStartLevelDataController final : public ISaveStartLevelDataController {
  public:
    SaveStartLevelDataController() = default;

    // Creates the start data first when there is none, so the values are not lost.
    void SaveStartWavePoses(const std::vector<Int2>& startWave,
                            const std::vector<Int2>& startIgnoreCells, Int2 startCel) override;
    const LevelStartDataPtr& GetLevelStartData() const override { return levelStartData_; }
    void SetLevelStartData(LevelStartDataPtr data) override { levelStartData_ = std::move(data); }

  private:
    LevelStartDataPtr levelStartData_;
};

}  // namespace rr

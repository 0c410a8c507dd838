#pragma once

#include "field/ISaveFieldController.h"
#include "field/ISaveStartLevelDataController.h"
#include "level/ILevelDataSerializer.h"
#include "platform/ILog.h"

namespace rr {

// Parses a level asset's field text into the current field (written to the store
// at once) and its start-data text into the start-data controller.
class LevelDataSerializer final : public ILevelDataSerializer {
  public:
    LevelDataSerializer(ISaveFieldController& saveFieldController,
                        ISaveStartLevelDataController& saveStartLevelDataController, ILog& log);

    // Level assets are checked when they are loaded, so a text that does not parse
    // here is logged and leaves the current data as it was.
    void CreateBorderData(const LevelData& data) override;
    void CreateLevelData(const LevelData& data) override;

  private:
    ISaveFieldController& saveFieldController_;
    ISaveStartLevelDataController& saveStartLevelDataController_;
    ILog& log_;
};

}  // namespace rr

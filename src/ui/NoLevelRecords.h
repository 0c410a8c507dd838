#pragma once

#include "ui/ILevelRecords.h"

namespace rr {

// Records where the game keeps none: every level shows without stars and time.
class NoLevelRecords final : public ILevelRecords {
  public:
    std::optional<LevelRecordView> RecordOf(std::int32_t) const override { return std::nullopt; }
};

}  // namespace rr

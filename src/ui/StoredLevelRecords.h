#pragma once

#include "persistence/RecordBook.h"
#include "ui/ILevelRecords.h"

namespace rr {

// The level list's view of the record book: each level's best time and stars as stored.
class StoredLevelRecords final : public ILevelRecords {
  public:
    explicit StoredLevelRecords(const RecordBook& book) : book_(book) {}

    std::optional<LevelRecordView> RecordOf(std::int32_t level) const override;

  private:
    const RecordBook& book_;
};

}  // namespace rr

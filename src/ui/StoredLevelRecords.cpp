/*
 * Turns the book's record of a level into the list's view, or nothing without one.
 */
#include "ui/StoredLevelRecords.h"

namespace rr {

std::optional<LevelRecordView> StoredLevelRecords::RecordOf(std::int32_t level) const {
    const std::optional<LevelRecord> record = book_.Find(level);
    if (!record)
        return std::nullopt;
    return LevelRecordView{record->best, record->stars};
}

}  // namespace rr

#pragma once

#include <cstdint>
#include <optional>

namespace rr {

// The best finish of one level of the list, as the level list shows it.
struct LevelRecordView {
    // Game time in seconds.
    double bestSeconds = 0.0;
    // 1 to kMaxStars.
    std::int32_t stars = 0;
};

// The records the level list reads: the best finish of each level of the list, if any.
class ILevelRecords {
  public:
    static constexpr std::int32_t kMaxStars = 3;

    virtual ~ILevelRecords() = default;
    // The record of the level at this index of the list (from 0), or nothing before its first
    // finish.
    virtual std::optional<LevelRecordView> RecordOf(std::int32_t level) const = 0;
};

}  // namespace rr

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Json.h"
#include "platform/StoredRecord.h"
#include "savekeys/SaveBounds.h"

namespace rr {

// The best finish of one level of the list: its game time in seconds and the stars it earned.
struct LevelRecord {
    std::int32_t level = 0;
    double best = 0.0;
    std::int32_t stars = 0;

    bool operator==(const LevelRecord&) const = default;
};

// A record names its level and its time; its stars default to none.
constexpr auto StoredMembers(RecordTag<LevelRecord>) {
    return std::tuple{
        Stored("level", &LevelRecord::level)
            .Within(0, static_cast<std::int32_t>(SaveBounds::kMaxRecordLevels) - 1)
            .Required(),
        Stored("best", &LevelRecord::best)
            .Within(SaveBounds::kMinRecordSeconds, SaveBounds::kMaxRecordSeconds)
            .Required(),
        Stored("stars", &LevelRecord::stars).Within(0, SaveBounds::kMaxStars),
    };
}

// The level being played and the game time it has run so far, so that a level resumed from a
// save goes on counting from where the save left it.
struct PlayingTime {
    std::int32_t level = 0;
    double seconds = 0.0;

    bool operator==(const PlayingTime&) const = default;
};

constexpr auto StoredMembers(RecordTag<PlayingTime>) {
    return std::tuple{
        Stored("level", &PlayingTime::level).Within(0, SaveBounds::kMaxLevel).Required(),
        Stored("seconds", &PlayingTime::seconds).Within(0.0, SaveBounds::kMaxRecordSeconds),
    };
}

// The player's records, stored under a key of their own beside the progress. They outlive the
// level that made them: a new level starts fresh, its records stay.
struct RecordsData {
    static constexpr std::int32_t kVersion = 1;

    // At most one record per level, in level order.
    std::vector<LevelRecord> levels;
    std::optional<PlayingTime> playing;
    // The form the text was written in; a text of any other is unreadable.
    std::int32_t version = kVersion;

    bool operator==(const RecordsData&) const = default;
};

constexpr auto StoredMembers(RecordTag<RecordsData>) {
    return std::tuple{
        Stored("version", &RecordsData::version)
            .Within(RecordsData::kVersion, RecordsData::kVersion)
            .Required(),
        Stored("levels", &RecordsData::levels).AtMost(SaveBounds::kMaxRecordLevels),
        Stored("playing", &RecordsData::playing),
    };
}

void to_json(Json& j, const LevelRecord& v);
void from_json(const Json& j, LevelRecord& v);
void to_json(Json& j, const PlayingTime& v);
void from_json(const Json& j, PlayingTime& v);
void to_json(Json& j, const RecordsData& v);
// A text of another version, a value outside its table's bounds or one level listed twice
// makes the text unreadable, like a text that does not parse.
void from_json(const Json& j, RecordsData& v);

}  // namespace rr

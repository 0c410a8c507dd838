#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Json.h"

namespace rr {

// The best finish of one level of the list: its game time in seconds and the stars it earned.
struct LevelRecord {
    std::int32_t level = 0;
    double best = 0.0;
    std::int32_t stars = 0;

    bool operator==(const LevelRecord&) const = default;
};

// The level being played and the game time it has run so far, so that a level resumed from a
// save goes on counting from where the save left it.
struct PlayingTime {
    std::int32_t level = 0;
    double seconds = 0.0;

    bool operator==(const PlayingTime&) const = default;
};

// The player's records, stored under a key of their own beside the progress. They outlive the
// level that made them: a new level starts fresh, its records stay.
struct RecordsData {
    static constexpr std::int32_t kVersion = 1;

    // At most one record per level, in level order.
    std::vector<LevelRecord> levels;
    std::optional<PlayingTime> playing;

    bool operator==(const RecordsData&) const = default;
};

void to_json(Json& j, const LevelRecord& v);
void from_json(const Json& j, LevelRecord& v);
void to_json(Json& j, const PlayingTime& v);
void from_json(const Json& j, PlayingTime& v);
void to_json(Json& j, const RecordsData& v);
// A text of another version, a value outside SaveBounds' records bounds or one level listed
// twice makes the text unreadable, like a text that does not parse.
void from_json(const Json& j, RecordsData& v);

}  // namespace rr

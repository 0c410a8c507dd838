#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Int2.h"
#include "platform/Json.h"
#include "platform/StoredRecord.h"

namespace rr {

// Where a level's first wave grows from and where the train starts; only a level
// asset carries it.
class LevelStartData {
  public:
    LevelStartData() = default;

    // A start-loop rail once for each of its outside directions facing enemy ground.
    std::vector<Int2> startWavePositions;
    // Territory and rail cells next to the start loop, never part of a wave.
    std::vector<Int2> startIgnoreCells;
    Int2 startTrainCell{0, 0};
};

using LevelStartDataPtr = std::shared_ptr<LevelStartData>;

// A start-data text read back, or nothing and a message naming the source.
struct LevelStartDataParse {
    LevelStartDataPtr data;
    std::string error;
};

LevelStartDataParse ParseLevelStartData(std::string_view text, std::string_view source);
std::string SerializeLevelStartData(const LevelStartData& data);

// The stored form of a level's start, read from level files only.
constexpr auto StoredMembers(RecordTag<LevelStartData>) {
    return std::tuple{
        Stored("StartWavePositions", &LevelStartData::startWavePositions),
        Stored("StartIgnoreCells", &LevelStartData::startIgnoreCells),
        Stored("startTraincell", &LevelStartData::startTrainCell),
    };
}

void to_json(Json& j, const LevelStartData& v);
void from_json(const Json& j, LevelStartData& v);

}  // namespace rr

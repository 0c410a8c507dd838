#pragma once

#include <cstdint>

#include "platform/Int2.h"
#include "platform/Json.h"
#include "platform/StoredRecord.h"
#include "savekeys/SaveBounds.h"

namespace rr {

// A border cell and the zombies it still holds.
struct BorderSaveData {
    BorderSaveData() = default;
    BorderSaveData(Int2 index, std::int32_t enemyCount) : index(index), enemyCount(enemyCount) {}

    bool operator==(const BorderSaveData&) const = default;

    Int2 index;
    std::int32_t enemyCount = 0;
};

// The stored form of one border cell.
constexpr auto StoredMembers(RecordTag<BorderSaveData>) {
    return std::tuple{
        Stored("index", &BorderSaveData::index),
        Stored("enemyCount", &BorderSaveData::enemyCount)
            .SaveWithin(0, SaveBounds::kMaxBorderEnemies),
    };
}

void to_json(Json& j, const BorderSaveData& v);
void from_json(const Json& j, BorderSaveData& v);

}  // namespace rr

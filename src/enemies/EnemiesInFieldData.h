#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyInfo.h"
#include "platform/Json.h"
#include "platform/StoredRecord.h"
#include "savekeys/SaveBounds.h"

namespace rr {

// The zombies walking on the field when the game was left, in spawn order.
struct EnemiesInFieldData {
    std::vector<EnemyInfo> enemiesInField;
};

using EnemiesInFieldDataPtr = std::shared_ptr<EnemiesInFieldData>;

// The stored form of the zombies on the field.
constexpr auto StoredMembers(RecordTag<EnemiesInFieldData>) {
    return std::tuple{
        Stored("enemiesInField", &EnemiesInFieldData::enemiesInField)
            .AtMost(SaveBounds::kMaxEnemiesInField),
    };
}

void to_json(Json& j, const EnemiesInFieldData& v);
// The text of to_json's tree written onto the end of out, whose capacity a repeated save reuses.
void AppendEnemiesInFieldData(std::string& out, const EnemiesInFieldData& v);
void from_json(const Json& j, EnemiesInFieldData& v);

}  // namespace rr

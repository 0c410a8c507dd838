#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/Json.h"
#include "platform/StoredRecord.h"
#include "savekeys/SaveBounds.h"
#include "savekeys/StatType.h"

namespace rr {

// The stored level of each of the four upgrades, 0 for one never bought.
struct UpgradeSaveData {
    // Holds Add, Merge, Speed and Damage at 0, so a text lacking one keeps it at 0.
    UpgradeSaveData() { SetStartsStats(); }

    void SetStartsStats() {
        stats[StatType::Add] = 0;
        stats[StatType::Merge] = 0;
        stats[StatType::Speed] = 0;
        stats[StatType::Damage] = 0;
    }

    std::map<StatType, std::int32_t> stats;
};

// Adding and merging count purchases, so their levels have a bound of their own.
constexpr StoredRange<std::int32_t> UpgradeLevelRange(StatType type) {
    const bool carriages = type == StatType::Add || type == StatType::Merge;
    return {0, carriages ? SaveBounds::kMaxCarriageUpgradeLevel : SaveBounds::kMaxSpeedDamageLevel};
}

// The stored form of the upgrades: their levels by upgrade name.
constexpr auto StoredMembers(RecordTag<UpgradeSaveData>) {
    return std::tuple{
        Stored("stats", &UpgradeSaveData::stats).Named(kStatTypeNames, UpgradeLevelRange),
    };
}

void to_json(Json& j, const UpgradeSaveData& v);
// The text of to_json's tree written onto the end of out, whose capacity a repeated save reuses.
void AppendUpgradeSaveData(std::string& out, const UpgradeSaveData& v);
// Entries of the text overwrite the constructor's; unknown names are ignored.
void from_json(const Json& j, UpgradeSaveData& v);

}  // namespace rr

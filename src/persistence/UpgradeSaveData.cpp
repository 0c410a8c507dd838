#include "persistence/UpgradeSaveData.h"

#include "platform/JsonRules.h"
#include "platform/JsonWriter.h"
#include "savekeys/SaveBounds.h"

namespace rr {

void to_json(Json& j, const UpgradeSaveData& v) {
    j = Json{{"stats", EnumMapToJson(v.stats, kStatTypeNames)}};
}

void AppendUpgradeSaveData(std::string& out, const UpgradeSaveData& v) {
    JsonWriter writer(out);
    writer.BeginObject().Key("stats").BeginObject();
    for (const auto& [type, level] : v.stats) {
        if (const auto name = EnumToName(type, kStatTypeNames))
            writer.Key(*name).Int(level);
    }
    writer.EndObject().EndObject();
}

void from_json(const Json& j, UpgradeSaveData& v) {
    if (!j.is_object())
        throw JsonShapeError("the upgrade record must be a JSON object");
    const auto it = j.find("stats");
    if (it != j.end() && !it->is_null()) {
        try {
            EnumMapFromJson(*it, v.stats, kStatTypeNames);
            for (const auto& [type, level] : v.stats) {
                const bool carriages = type == StatType::Add || type == StatType::Merge;
                if (const auto name = EnumToName(type, kStatTypeNames))
                    RequireInRange(*name, level, 0,
                                   carriages ? SaveBounds::kMaxCarriageUpgradeLevel
                                             : SaveBounds::kMaxSpeedDamageLevel);
            }
        } catch (const JsonShapeError& e) {
            throw e.Within("stats");
        }
    }
}

}  // namespace rr

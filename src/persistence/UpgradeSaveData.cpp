#include "persistence/UpgradeSaveData.h"

#include "platform/JsonRules.h"

namespace rr {

void to_json(Json& j, const UpgradeSaveData& v) {
    j = Json{{"stats", EnumMapToJson(v.stats, kStatTypeNames)}};
}

void from_json(const Json& j, UpgradeSaveData& v) {
    if (!j.is_object())
        throw JsonShapeError("the upgrade record must be a JSON object");
    const auto it = j.find("stats");
    if (it != j.end() && !it->is_null())
        EnumMapFromJson(*it, v.stats, kStatTypeNames);
}

}  // namespace rr

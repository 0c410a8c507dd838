/*
 * Converts the upgrade levels to and from JSON, or appends them as text, through StoredMembers.
 */
#include "persistence/UpgradeSaveData.h"

namespace rr {

void to_json(Json& j, const UpgradeSaveData& v) {
    j = RecordToJson(v);
}

void AppendUpgradeSaveData(std::string& out, const UpgradeSaveData& v) {
    AppendRecord(out, v);
}

void from_json(const Json& j, UpgradeSaveData& v) {
    ReadRecord(j, v);
}

}  // namespace rr

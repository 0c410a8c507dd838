/*
 * Converts the switches to and from JSON through their StoredMembers table.
 */
#include "persistence/SettingsData.h"

namespace rr {

void to_json(Json& j, const SettingsData& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, SettingsData& v) {
    ReadRecord(j, v);
}

}  // namespace rr

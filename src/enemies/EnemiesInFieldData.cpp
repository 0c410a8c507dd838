/*
 * Hands the saved field zombies to the shared record helpers, to write them as JSON and read them
 * back.
 */
#include "enemies/EnemiesInFieldData.h"

namespace rr {

void to_json(Json& j, const EnemiesInFieldData& v) {
    j = RecordToJson(v);
}

void AppendEnemiesInFieldData(std::string& out, const EnemiesInFieldData& v) {
    AppendRecord(out, v);
}

void from_json(const Json& j, EnemiesInFieldData& v) {
    ReadRecord(j, v);
}

}  // namespace rr

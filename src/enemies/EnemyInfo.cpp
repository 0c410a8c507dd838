/*
 * Routes both JSON directions through the generic record helpers, without per-field code.
 */
#include "enemies/EnemyInfo.h"

namespace rr {

void to_json(Json& j, const EnemyInfo& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, EnemyInfo& v) {
    ReadRecord(j, v);
}

}  // namespace rr

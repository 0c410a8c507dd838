#include "enemies/EnemiesInFieldData.h"

#include "persistence/SaveBounds.h"
#include "platform/JsonRules.h"

namespace rr {

void to_json(Json& j, const EnemiesInFieldData& v) {
    j = Json{{"enemiesInField", v.enemiesInField}};
}

void from_json(const Json& j, EnemiesInFieldData& v) {
    v.enemiesInField = ReadList<EnemyInfo>(j, "enemiesInField", SaveBounds::kMaxEnemiesInField);
}

}  // namespace rr

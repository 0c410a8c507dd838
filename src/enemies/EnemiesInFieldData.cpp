#include "enemies/EnemiesInFieldData.h"

namespace rr {

void to_json(Json& j, const EnemiesInFieldData& v) {
    j = Json{{"enemiesInField", v.enemiesInField}};
}

void from_json(const Json& j, EnemiesInFieldData& v) {
    v.enemiesInField = j.value("enemiesInField", std::vector<EnemyInfo>{});
}

}  // namespace rr

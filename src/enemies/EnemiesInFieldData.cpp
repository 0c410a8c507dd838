#include "enemies/EnemiesInFieldData.h"

#include "platform/JsonRules.h"
#include "platform/JsonWriter.h"
#include "savekeys/SaveBounds.h"

namespace rr {

void to_json(Json& j, const EnemiesInFieldData& v) {
    j = Json{{"enemiesInField", v.enemiesInField}};
}

void AppendEnemiesInFieldData(std::string& out, const EnemiesInFieldData& v) {
    JsonWriter writer(out);
    writer.BeginObject().Key("enemiesInField").BeginArray();
    for (const EnemyInfo& enemy : v.enemiesInField)
        WriteEnemyInfo(writer, enemy);
    writer.EndArray().EndObject();
}

void from_json(const Json& j, EnemiesInFieldData& v) {
    v.enemiesInField = ReadList<EnemyInfo>(j, "enemiesInField", SaveBounds::kMaxEnemiesInField);
}

}  // namespace rr

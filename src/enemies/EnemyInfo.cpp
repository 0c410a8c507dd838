#include "enemies/EnemyInfo.h"

#include "platform/JsonRules.h"
#include "platform/JsonWriter.h"
#include "savekeys/SaveBounds.h"

namespace rr {

void to_json(Json& j, const EnemyInfo& v) {
    j = Json{{"index", v.index},
             {"pose", v.pose},
             {"endPose", v.endPose},
             {"fakeWave", v.fakeWave},
             {"isboss", v.isboss}};
}

void WriteEnemyInfo(JsonWriter& writer, const EnemyInfo& v) {
    writer.BeginObject();
    writer.Key("index").Cell(v.index);
    writer.Key("pose").Vector(v.pose);
    writer.Key("endPose").Vector(v.endPose);
    writer.Key("fakeWave").Int(v.fakeWave);
    writer.Key("isboss").Bool(v.isboss);
    writer.EndObject();
}

void from_json(const Json& j, EnemyInfo& v) {
    v.index = ReadMember(j, "index", Int2{0, 0});
    v.pose = ReadMember(j, "pose", Vec3{0.0f, 0.0f, 0.0f});
    v.endPose = ReadMember(j, "endPose", Vec3{0.0f, 0.0f, 0.0f});
    v.fakeWave = ReadMemberInRange<std::int32_t>(j, "fakeWave", 0, 0, SaveBounds::kMaxWave);
    v.isboss = ReadMember(j, "isboss", false);
}

}  // namespace rr

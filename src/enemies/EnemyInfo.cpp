#include "enemies/EnemyInfo.h"

#include "persistence/SaveBounds.h"
#include "platform/JsonRules.h"

namespace rr {

void to_json(Json& j, const EnemyInfo& v) {
    j = Json{{"index", v.index},
             {"pose", v.pose},
             {"endPose", v.endPose},
             {"fakeWave", v.fakeWave},
             {"isboss", v.isboss}};
}

void from_json(const Json& j, EnemyInfo& v) {
    v.index = ReadMember(j, "index", Int2{0, 0});
    v.pose = ReadMember(j, "pose", Vec3{0.0f, 0.0f, 0.0f});
    v.endPose = ReadMember(j, "endPose", Vec3{0.0f, 0.0f, 0.0f});
    v.fakeWave = ReadMemberInRange<std::int32_t>(j, "fakeWave", 0, 0, SaveBounds::kMaxWave);
    v.isboss = ReadMember(j, "isboss", false);
}

}  // namespace rr

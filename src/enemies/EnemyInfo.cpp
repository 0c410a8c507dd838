#include "enemies/EnemyInfo.h"

namespace rr {

void to_json(Json& j, const EnemyInfo& v) {
    j = Json{{"index", v.index},
             {"pose", v.pose},
             {"endPose", v.endPose},
             {"fakeWave", v.fakeWave},
             {"isboss", v.isboss}};
}

void from_json(const Json& j, EnemyInfo& v) {
    v.index = j.value("index", Int2{0, 0});
    v.pose = j.value("pose", Vec3{0.0f, 0.0f, 0.0f});
    v.endPose = j.value("endPose", Vec3{0.0f, 0.0f, 0.0f});
    v.fakeWave = j.value("fakeWave", 0);
    v.isboss = j.value("isboss", false);
}

}  // namespace rr

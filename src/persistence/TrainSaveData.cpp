/*
 * Converts the train's record to and from JSON.
 */
#include "persistence/TrainSaveData.h"

#include "platform/JsonRules.h"

namespace rr {

void to_json(Json& j, const TrainSaveData& v) {
    j = Json{{"carrages", v.carrages}, {"trainPose", v.trainPose}, {"t", v.t}};
}

void from_json(const Json& j, TrainSaveData& v) {
    // All three members are assigned, so none keeps what v held before.
    v.carrages = ReadList<std::int32_t>(j, "carrages");
    v.trainPose = ReadMember(j, "trainPose", Int2{0, 0});
    v.t = ReadMember(j, "t", 0.0f);
}

}  // namespace rr

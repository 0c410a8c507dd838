#include "train/TrainSaveData.h"

#include <string>

#include "platform/JsonRules.h"
#include "platform/JsonWriter.h"
#include "savekeys/SaveBounds.h"

namespace rr {

void to_json(Json& j, const TrainSaveData& v) {
    j = Json{{"carrages", v.carrages}, {"trainPose", v.trainPose}, {"t", v.t}};
}

void AppendTrainSaveData(std::string& out, const TrainSaveData& v) {
    JsonWriter writer(out);
    writer.BeginObject().Key("carrages").BeginArray();
    for (const std::int32_t level : v.carrages)
        writer.Int(level);
    writer.EndArray();
    writer.Key("trainPose").Cell(v.trainPose);
    writer.Key("t").Number(v.t);
    writer.EndObject();
}

void from_json(const Json& j, TrainSaveData& v) {
    v.carrages = ReadList<std::int32_t>(j, "carrages", SaveBounds::kMaxCarriages);
    for (std::size_t i = 0; i < v.carrages.size(); ++i) {
        RequireInRange("carrages[" + std::to_string(i) + "]", v.carrages[i], 0,
                       SaveBounds::kMaxCarriageLevel);
    }
    v.trainPose = ReadMember(j, "trainPose", Int2{0, 0});
    v.t = ReadMember(j, "t", 0.0f);
    RequireInRange("t", v.t, 0.0f, SaveBounds::kMaxTrainT);
}

}  // namespace rr

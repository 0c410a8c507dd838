#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Int2.h"
#include "platform/Json.h"
#include "platform/StoredRecord.h"
#include "savekeys/SaveBounds.h"

namespace rr {

// The stored train: the level of every carriage in train order and where the head stands.
struct TrainSaveData {
    TrainSaveData() = default;
    TrainSaveData(std::vector<std::int32_t> carriages, Int2 trainPose, float t)
        : carriages(std::move(carriages)), trainPose(trainPose), t(t) {}

    std::vector<std::int32_t> carriages;
    // The cell of the rail under the head.
    Int2 trainPose{0, 0};
    // The head's curve parameter on that rail.
    float t = 0.0f;
};

// The stored form of the train, in the order of the stored JSON object.
constexpr auto StoredMembers(RecordTag<TrainSaveData>) {
    return std::tuple{
        Stored("carrages", &TrainSaveData::carriages)
            .AtMost(SaveBounds::kMaxCarriages)
            .Within(0, SaveBounds::kMaxCarriageLevel),
        Stored("trainPose", &TrainSaveData::trainPose),
        Stored("t", &TrainSaveData::t).Within(0.0f, SaveBounds::kMaxTrainT),
    };
}

void to_json(Json& j, const TrainSaveData& v);
// The text of to_json's tree written onto the end of out, whose capacity a repeated save reuses.
void AppendTrainSaveData(std::string& out, const TrainSaveData& v);
void from_json(const Json& j, TrainSaveData& v);

}  // namespace rr

#pragma once

#include <span>

#include "platform/Int2.h"
#include "train/ITrainCarriage.h"

namespace rr {

// A snapshot of the running train handed from the train data manager to its controller.
// The carriages are a view of the live list, read during the call only.
struct TrainData {
    TrainData(Int2 trainPose, float currentT, std::span<const TrainCarriagePtr> carriages)
        : trainPose(trainPose), currentT(currentT), carriages(carriages) {}

    Int2 trainPose{0, 0};
    float currentT = 0.0f;
    std::span<const TrainCarriagePtr> carriages;
};

}  // namespace rr

/*
 * Passes the train record to the shared record helpers that build, append and read JSON.
 */
#include "train/TrainSaveData.h"

namespace rr {

void to_json(Json& j, const TrainSaveData& v) {
    j = RecordToJson(v);
}

void AppendTrainSaveData(std::string& out, const TrainSaveData& v) {
    AppendRecord(out, v);
}

void from_json(const Json& j, TrainSaveData& v) {
    ReadRecord(j, v);
}

}  // namespace rr

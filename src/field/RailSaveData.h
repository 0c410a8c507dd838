#pragma once

#include "platform/Int2.h"
#include "platform/Json.h"
#include "platform/StoredRecord.h"

namespace rr {

// One rail of the loop with the cells of its neighbours along the loop.
struct RailSaveData {
    RailSaveData() = default;
    RailSaveData(Int2 index, Int2 nextNeighborIndex, Int2 prevNeighborIndex)
        : index(index),
          nextNeighborIndex(nextNeighborIndex),
          prevNeighborIndex(prevNeighborIndex) {}

    bool operator==(const RailSaveData&) const = default;

    Int2 index;
    Int2 nextNeighborIndex;
    Int2 prevNeighborIndex;
};

// The stored form of one rail.
constexpr auto StoredMembers(RecordTag<RailSaveData>) {
    return std::tuple{
        Stored("index", &RailSaveData::index),
        Stored("NextNeighborIndex", &RailSaveData::nextNeighborIndex),
        Stored("PrevNeighborIndex", &RailSaveData::prevNeighborIndex),
    };
}

void to_json(Json& j, const RailSaveData& v);
void from_json(const Json& j, RailSaveData& v);

}  // namespace rr

#pragma once

#include <cstddef>
#include <vector>

#include "field/BorderSaveData.h"
#include "field/RailSaveData.h"
#include "platform/Int2.h"
#include "platform/Json.h"
#include "platform/StoredRecord.h"
#include "savekeys/SaveBounds.h"

namespace rr {

// The field's cells as the save data keeps them. Every list is always present.
class CellsData {
  public:
    CellsData() = default;
    CellsData(std::vector<Int2> fakes, std::vector<Int2> pendings, std::vector<RailSaveData> rails,
              std::vector<BorderSaveData> borders)
        : fakes(std::move(fakes)),
          pendings(std::move(pendings)),
          rails(std::move(rails)),
          borders(std::move(borders)) {}

    // Pending cells and planned rails, each index once.
    std::vector<Int2> fakes;
    // Cells waiting to be captured that only a level text may carry; read on load.
    std::vector<Int2> pendings;
    std::vector<RailSaveData> rails;
    std::vector<BorderSaveData> borders;
};

// The stored form of the cells. No list can hold more records than the largest grid has cells.
constexpr auto StoredMembers(RecordTag<CellsData>) {
    constexpr auto kMaxCells =
        static_cast<std::size_t>(SaveBounds::kMaxGridSize) * SaveBounds::kMaxGridSize;
    return std::tuple{
        Stored("fakes", &CellsData::fakes).AtMost(kMaxCells),
        Stored("pendings", &CellsData::pendings).AtMost(kMaxCells),
        Stored("rails", &CellsData::rails).AtMost(kMaxCells),
        Stored("bordrs", &CellsData::borders).AtMost(kMaxCells),
    };
}

void to_json(Json& j, const CellsData& v);
void from_json(const Json& j, CellsData& v);

}  // namespace rr

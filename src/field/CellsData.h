#pragma once

#include <vector>

#include "field/BorderSaveData.h"
#include "field/RailSaveData.h"
#include "platform/Int2.h"
#include "platform/Json.h"

namespace rr {

// The field's cells as the save data keeps them. Every list is always present.
class CellsData {
  public:
    CellsData() = default;
    CellsData(std::vector<Int2> fakes_, std::vector<Int2> pendings_,
              std::vector<RailSaveData> rails_, std::vector<BorderSaveData> bordrs_)
        : fakes(std::move(fakes_)),
          pendings(std::move(pendings_)),
          rails(std::move(rails_)),
          bordrs(std::move(bordrs_)) {}

    // Pending cells and planned rails, each index once.
    std::vector<Int2> fakes;
    // Cells waiting to be captured that only a level text may carry; read on load.
    std::vector<Int2> pendings;
    std::vector<RailSaveData> rails;
    std::vector<BorderSaveData> bordrs;
};

void to_json(Json& j, const CellsData& v);
void from_json(const Json& j, CellsData& v);

}  // namespace rr

#pragma once

#include <vector>

#include "field/ICellsStorage.h"
#include "platform/Event.h"

namespace rr {

// The indexes of the territory's cells, in the order they became territory.
class IPlayerCellsStorage : public ICellsStorage {
  public:
    // Raised for every index actually added.
    virtual Event<Int2>& OnPlayerCellAdded() = 0;
    virtual const std::vector<Int2>& PlayerCells() const = 0;
};

}  // namespace rr

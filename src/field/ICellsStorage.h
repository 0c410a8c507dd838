/*
 * Declares how cells are added, removed and cleared by grid index, so callers need no cell object.
 */
#pragma once

#include <vector>

#include "platform/Int2.h"

namespace rr {

// A storage of cell indexes.
class ICellsStorage {
  public:
    virtual ~ICellsStorage() = default;
    virtual void AddCells(const std::vector<Int2>& cells) = 0;
    virtual void AddCell(Int2 playerCellIndex) = 0;
    virtual void RemoveCell(Int2 playerCellIndex) = 0;
    virtual void Clear() = 0;
};

}  // namespace rr

#pragma once

#include "field/IPendingCellLoader.h"

namespace rr {

class IPendingCellManager;

// Restores the pending cells and planned rails of a saved field as pending cells;
// the captures that follow rebuild the planned rails.
class PendingCellsLoader final : public IPendingCellLoader {
  public:
    explicit PendingCellsLoader(IPendingCellManager& pendingCellManager)
        : pendingCellManager_(pendingCellManager) {}

    void LoadPendingCells(const FieldSaveData& saveData, const CellArray& GridCells) override;

  private:
    IPendingCellManager& pendingCellManager_;
};

}  // namespace rr

#pragma once

#include "field/IPendingCellLoader.h"

namespace rr {

class IPendingCellmanager;

// Restores the pending cells and planned rails of a saved field as pending cells;
// the captures that follow rebuild the planned rails.
class PendingCellsLoader final : public IPendingCellLoader {
  public:
    explicit PendingCellsLoader(IPendingCellmanager& pendingCellmanager)
        : _pendingCellmanager(pendingCellmanager) {}

    void LoadPendingCells(const FieldSaveData& savedata, const CellArray& GridCells) override;

  private:
    IPendingCellmanager& _pendingCellmanager;
};

}  // namespace rr

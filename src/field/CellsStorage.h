#pragma once

#include <vector>

#include "field/IPlayerCellsStorage.h"
#include "platform/Subscription.h"

namespace rr {

class IGridCreator;

// The player cells storage: indexes of the cells that became territory, each once.
class CellsStorage final : public IPlayerCellsStorage {
  public:
    // Empties itself whenever the grid creator makes a new grid.
    explicit CellsStorage(IGridCreator& gridCreator);

    void AddCells(const std::vector<Int2>& cells) override;
    void AddCell(Int2 playerCellIndex) override;
    void RemoveCell(Int2 playerCellIndex) override;
    void Clear() override;
    Event<Int2>& OnPlayerCellAdded() override { return _onPlayerCellAdded; }
    const std::vector<Int2>& PlayerCells() const override { return _playerCells; }

  private:
    std::vector<Int2> _playerCells;
    Event<Int2> _onPlayerCellAdded;
    SubscriptionBag _subscriptions;
};

}  // namespace rr

#pragma once

#include <cstdint>
#include <vector>

#include "field/IPlayerCellsStorage.h"
#include "field/LoopReach.h"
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
    Event<Int2>& OnPlayerCellAdded() override { return onPlayerCellAdded_; }
    const std::vector<Int2>& PlayerCells() const override { return playerCells_; }
    // Makes room for every cell of the loop's reach, so that captures in play need no heap.
    void MakeRoomForLoop(const LoopReach& reach);

  private:
    // Whether the grid's cell at x * sizeY_ + y is listed, so that an add needs no search.
    bool Listed(Int2 index) const;
    void SetListed(Int2 index, bool listed);
    bool InGrid(Int2 index) const {
        return index.x >= 0 && index.y >= 0 && index.x < sizeX_ && index.y < sizeY_;
    }

    std::vector<Int2> playerCells_;
    std::vector<bool> listed_;
    std::int32_t sizeX_ = 0;
    std::int32_t sizeY_ = 0;
    Event<Int2> onPlayerCellAdded_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

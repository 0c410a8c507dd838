#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/BlockPool.h"
#include "platform/PoolAllocator.h"
#include "rails/IRailManager.h"

namespace rr {

class IFieldPositionCellHelper;
class ILog;
class IMonoRail;
class IRailFabric;
class ISaveFieldController;
class Random;

// The rail registry. It holds every rail of the current level, and keeps the rails of the
// previous level alive until the next rebuild, since the train, planned rails and walkers
// of the old loop may still point at them while a new level is built.
class RailManager final : public IRailManager {
  public:
    RailManager(IRailFabric& railFabric, IFieldPositionCellHelper& fieldPositionCellHelper,
                ISaveFieldController& saveFieldController, ILog& log, Random& random);

    const RailCollection& railsCollection() const override { return railsCollection_; }
    IRailData* LastAddedRail() const override { return lastAddedRail_; }
    IRailData* GetRail(Int2 index) const override;
    void AddRail(RailPtr rail) override;
    void UpdateRail(IRailData* rail) override;
    void RemoveRail(IRailData* rail) override;
    std::shared_ptr<RailInfo> MakeRail(Int2 index, Vec3 pose, Random& random) override;
    std::vector<RailPtr> CreateRails(const FieldSaveData& saveData) override;
    Event<IRailData*>& onRailAdded() override { return onRailAdded_; }
    // Makes room for a loop of up to this many rails, a cell never holding a second one: the
    // rails, their entries and the pieces of each type are made ready, so that building such a
    // loop in play needs no heap. Called where a frame already builds or saves, never in play.
    void MakeRoomForLoop(std::size_t rails);

    using PieceCollection =
        std::unordered_map<const IRailData*, IMonoRail*, std::hash<const IRailData*>,
                           std::equal_to<const IRailData*>,
                           PoolAllocator<std::pair<const IRailData* const, IMonoRail*>>>;

  private:
    // The memory of the rails, of the registry's entries and of the pieces' entries, shared
    // with everything made from them, which keeps them alive.
    std::shared_ptr<BlockPool> railBlocks_;
    std::shared_ptr<BlockPool> entryBlocks_;
    std::shared_ptr<BlockPool> pieceBlocks_;

  public:
    // The piece that currently draws each rail.
    PieceCollection monoRailCollection;

  private:
    // Makes room for the rails, their entries and their pieces' entries of so many cells.
    void ReserveFor(std::size_t cells);
    void AddRail(const RailPtr& rail, bool atLoad);
    IMonoRail* CreateRail(const IRailData& rail, bool animated);
    void Clear();
    // The rail's place in the table by cell, or kNoSlot for a cell outside the grid.
    std::size_t CellSlot(Int2 index) const;
    void Listed(Int2 index, IRailData* rail);

    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    IRailFabric& railFabric_;
    IFieldPositionCellHelper& fieldPositionCellHelper_;
    ISaveFieldController& saveFieldController_;
    ILog& log_;
    // Handed to every rail the rebuild makes, for its prop directions.
    Random& random_;
    RailCollection railsCollection_;
    IRailData* lastAddedRail_ = nullptr;
    // The registry's rails again, one slot per cell of the grid of the last rebuild, x by x,
    // for the look-ups by cell that every fixed step makes; the registry answers for any
    // other cell.
    Int2 gridSize_{0, 0};
    std::vector<IRailData*> railsByCell_;
    // The rails of the level before the current one.
    std::vector<RailPtr> previousLevelRails_;
    Event<IRailData*> onRailAdded_;
};

}  // namespace rr

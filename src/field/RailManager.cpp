/*
 * Keeps the loop's rails together with the pieces that draw them. A registry keyed by cell holds
 * the rails, a flat array mirrors it for quick look-ups, and a second table maps each rail to its
 * piece from the rail factory. CreateRails starts a level by emptying all three, then builds and
 * links the saved rails and sends them through the same AddRail step as rails laid in play.
 * Changes in play are also passed to the field save data, which loading and Clear leave alone.
 */
#include "field/RailManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "field/FieldSaveData.h"
#include "field/IFieldPositionCellHelper.h"
#include "field/ISaveFieldController.h"
#include "platform/ILog.h"
#include "platform/Rotation.h"
#include "platform/SceneNode.h"
#include "rails/IMonoRail.h"
#include "rails/IRailFabric.h"
#include "rails/RailInfo.h"

namespace rr {

namespace {

// Room for a rail and the shared count beside it, for a registry entry and for a piece entry,
// in each standard library's layout.
constexpr std::size_t kRailBlock = sizeof(RailInfo) + 64;
constexpr std::size_t kEntryBlock = sizeof(std::pair<const Int2, RailPtr>) + 48;
constexpr std::size_t kPieceBlock = sizeof(std::pair<const IRailData* const, IMonoRail*>) + 32;

}  // namespace

// Both containers take allocators over the block pools, and members are initialised in declaration
// order, so the pools must be declared before them.
RailManager::RailManager(IRailFabric& railFabric, IFieldPositionCellHelper& fieldPositionCellHelper,
                         ISaveFieldController& saveFieldController, ILog& log, Random& random)
    : railBlocks_(std::make_shared<BlockPool>(kRailBlock)),
      entryBlocks_(std::make_shared<BlockPool>(kEntryBlock)),
      pieceBlocks_(std::make_shared<BlockPool>(kPieceBlock)),
      monoRailCollection(0, std::hash<const IRailData*>(), std::equal_to<const IRailData*>(),
                         PieceCollection::allocator_type(pieceBlocks_)),
      railFabric_(railFabric),
      fieldPositionCellHelper_(fieldPositionCellHelper),
      saveFieldController_(saveFieldController),
      log_(log),
      random_(random),
      railsCollection_(RailCollection::allocator_type(entryBlocks_)) {}

std::shared_ptr<RailInfo> RailManager::MakeRail(Int2 index, Vec3 pose, Random& random) {
    return std::allocate_shared<RailInfo>(PoolAllocator<RailInfo>(railBlocks_), index, pose,
                                          random);
}

// The argument is the total to be ready for, not the number to add: with 12 rails listed and cells
// at 40, the rail pool is asked for 28 blocks. A smaller total asks for 0, as the unsigned
// subtraction would wrap round.
void RailManager::ReserveFor(std::size_t cells) {
    const std::size_t rails = railsCollection_.size();
    const std::size_t more = cells > rails ? cells - rails : 0;
    railBlocks_->Reserve(more);
    entryBlocks_->Reserve(more);
    pieceBlocks_->Reserve(cells > monoRailCollection.size() ? cells - monoRailCollection.size()
                                                            : 0);
    monoRailCollection.reserve(cells);
}

void RailManager::MakeRoomForLoop(std::size_t rails) {
    ReserveFor(rails);
    railFabric_.StockFor(rails);
}

// Slots run column after column: on a grid of 10 by 8, cell (3, 2) gets 3 * 8 + 2 = 26. With a
// grid size of (0, 0) every index gives kNoSlot.
std::size_t RailManager::CellSlot(Int2 index) const {
    if (index.x < 0 || index.y < 0 || index.x >= gridSize_.x || index.y >= gridSize_.y)
        return kNoSlot;
    return static_cast<std::size_t>(index.x) * static_cast<std::size_t>(gridSize_.y) +
           static_cast<std::size_t>(index.y);
}

void RailManager::Listed(Int2 index, IRailData* rail) {
    const std::size_t slot = CellSlot(index);
    if (slot != kNoSlot)
        railsByCell_[slot] = rail;
}

// Inside the grid the array alone answers, so a rail put into railsCollection_ without a call to
// Listed would not be found here.
IRailData* RailManager::GetRail(Int2 index) const {
    const std::size_t slot = CellSlot(index);
    if (slot != kNoSlot)
        return railsByCell_[slot];
    auto it = railsCollection_.find(index);
    return it == railsCollection_.end() ? nullptr : it->second.get();
}

// Set the rail's links before this call, since its save record, which carries them, is written at
// once.
void RailManager::AddRail(RailPtr rail) {
    if (!rail) {
        return;
    }
    // A second rail on one cell, or one rail added twice, would leave a piece
    // drawn that nothing returns and a rail the registry cannot find; the
    // caller's mistake changes nothing.
    const Int2 index = rail->Index();
    if (railsCollection_.count(index) != 0 || monoRailCollection.count(rail.get()) != 0) {
        log_.Error(fmt::format("AddRail: cell ({}, {}) already has a rail", index.x, index.y));
        return;
    }
    AddRail(rail, false);
}

// At load the rail is already in the registry and comes from the save data, so both steps are
// skipped and its piece is not animated. The event goes last, once the rail and its piece are in
// their tables.
void RailManager::AddRail(const RailPtr& rail, bool atLoad) {
    lastAddedRail_ = rail.get();
    rail->UpdateRailData();
    IMonoRail* piece = CreateRail(*rail, !atLoad);
    if (!atLoad) {
        if (railsCollection_.emplace(rail->Index(), rail).second)
            Listed(rail->Index(), rail.get());
        saveFieldController_.AddRail(*rail);
    }
    // A null piece is stored too: the rail still counts as added, and a later UpdateRail can ask
    // the factory again.
    monoRailCollection.emplace(rail.get(), piece);
    onRailAdded_.Raise(rail.get());
}

IMonoRail* RailManager::CreateRail(const IRailData& rail, bool animated) {
    IMonoRail* piece = railFabric_.GetRail(rail.GetRailType());
    if (piece == nullptr) {
        return nullptr;
    }
    piece->transform()->SetWorldPose(rail.position(),
                                     Rotation::Ry(static_cast<float>(rail.angle())));
    piece->SetData(rail.IsInverted(), animated, rail.Index());
    return piece;
}

void RailManager::UpdateRail(IRailData* rail) {
    if (rail == nullptr) {
        return;
    }
    auto it = monoRailCollection.find(rail);
    if (it == monoRailCollection.end()) {
        const Int2 index = rail->Index();
        log_.Error(
            fmt::format("UpdateRail: the rail on cell ({}, {}) has no piece", index.x, index.y));
        return;
    }
    rail->UpdateRailData();
    // The old piece goes back before the new one is asked for, even if the type is unchanged. The
    // iterator stays valid because CreateRail does not touch the table.
    railFabric_.RemoveRail(it->second);
    it->second = CreateRail(*rail, true);
    saveFieldController_.AddRail(*rail);
}

void RailManager::RemoveRail(IRailData* rail) {
    if (rail == nullptr) {
        return;
    }
    auto it = monoRailCollection.find(rail);
    if (it == monoRailCollection.end()) {
        return;
    }
    railFabric_.RemoveRail(it->second);
    monoRailCollection.erase(it);
    saveFieldController_.RemoveRail(*rail);
}

void RailManager::Clear() {
    // In cell order, so that the pools' queues come out the same on every run.
    for (const auto& entry : railsCollection_) {
        auto it = monoRailCollection.find(entry.second.get());
        if (it != monoRailCollection.end()) {
            railFabric_.RemoveRail(it->second);
            monoRailCollection.erase(it);
        }
    }
    // What is left belongs to rails the registry does not hold.
    for (const auto& entry : monoRailCollection) {
        railFabric_.RemoveRail(entry.second);
    }
    monoRailCollection.clear();
    railsCollection_.clear();
    std::fill(railsByCell_.begin(), railsByCell_.end(), nullptr);
}

std::vector<RailPtr> RailManager::CreateRails(const FieldSaveData& saveData) {
    // Clear drops the registry's shared pointers; these copies keep the old rails alive until the
    // next call, so raw pointers to them stay valid meanwhile.
    previousLevelRails_.clear();
    previousLevelRails_.reserve(railsCollection_.size());
    for (const auto& entry : railsCollection_) {
        previousLevelRails_.push_back(entry.second);
    }
    Clear();
    // The cells of the new grid; without its size every look-up goes through the registry.
    gridSize_ = saveData.fieldProperty ? Int2(std::max(saveData.fieldProperty->gridSizeX, 0),
                                              std::max(saveData.fieldProperty->gridSizeY, 0))
                                       : Int2(0, 0);
    railsByCell_.assign(
        static_cast<std::size_t>(gridSize_.x) * static_cast<std::size_t>(gridSize_.y), nullptr);

    const std::vector<RailSaveData>& records = saveData.cellsData.rails;
    std::vector<RailPtr> rails;
    rails.reserve(records.size());
    // The record each rail was made from, in the same order as rails.
    std::vector<const RailSaveData*> sources;
    sources.reserve(records.size());
    for (const RailSaveData& record : records) {
        auto rail =
            MakeRail(record.index, fieldPositionCellHelper_.IndexToPosition(record.index), random_);
        // The first record of a cell wins. A later one enters neither rails nor sources, which
        // keeps their positions matched.
        if (!railsCollection_.emplace(record.index, rail).second) {
            log_.Error(fmt::format("rails: cell ({}, {}) is recorded twice", record.index.x,
                                   record.index.y));
            continue;
        }
        Listed(record.index, rail.get());
        rails.push_back(std::move(rail));
        sources.push_back(&record);
    }

    // A record whose neighbour names no saved rail cannot be linked; the loop is
    // not built at all rather than left with rails that lead nowhere.
    for (const RailSaveData& record : records) {
        for (const Int2 neighbour : {record.prevNeighborIndex, record.nextNeighborIndex}) {
            if (railsCollection_.count(neighbour) == 0) {
                log_.Error(
                    fmt::format("rails: the rail on cell ({}, {}) names ({}, {}), which "
                                "has no rail",
                                record.index.x, record.index.y, neighbour.x, neighbour.y));
                // No piece has been made yet, so emptying the registry and the array is enough to
                // undo the load.
                railsCollection_.clear();
                std::fill(railsByCell_.begin(), railsByCell_.end(), nullptr);
                lastAddedRail_ = nullptr;
                return {};
            }
        }
    }

    for (std::size_t i = 0; i < rails.size(); ++i) {
        const RailPtr& rail = rails[i];
        const RailSaveData* record = sources[i];
        // Both links are in place before AddRail raises the event for this rail. Listeners can
        // follow them, but rails further down the list have not been given theirs yet.
        rail->SetPrevRail(railsCollection_.at(record->prevNeighborIndex).get());
        rail->SetNextRail(railsCollection_.at(record->nextNeighborIndex).get());
        AddRail(rail, true);
    }
    log_.Error(fmt::format("rails {}", rails.size()));
    return rails;
}

}  // namespace rr

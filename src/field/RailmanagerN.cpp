/*
 * Builds and keeps the loop of rails, pairing each rail with the piece that draws it and with its
 * record in the field save. CreateRails rebuilds a whole level from saved records, while the
 * public AddRail, UpdateRail and RemoveRail change single rails. Both ways of adding meet in the
 * private AddRail, whose atLoad flag leaves out registering and saving. The registry shares
 * ownership of the rails; the piece map and the table by cell hold plain pointers, so they have to
 * be emptied together with it.
 */
#include "field/RailmanagerN.h"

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

// The pools come first because the allocators of the piece map and the registry are made from
// them. Members are initialised in declaration order, so the pools must stay declared ahead of
// both collections.
RailmanagerN::RailmanagerN(IRailFabric& railFabric,
                           IFieldPositionCellHelper& fieldPositionCellHelper,
                           ISaveFieldController& saveFieldController, ILog& log, Random& random)
    : _railBlocks(std::make_shared<BlockPool>(kRailBlock)),
      _entryBlocks(std::make_shared<BlockPool>(kEntryBlock)),
      _pieceBlocks(std::make_shared<BlockPool>(kPieceBlock)),
      monoRailCollection(0, std::hash<const IRailData*>(), std::equal_to<const IRailData*>(),
                         PieceCollection::allocator_type(_pieceBlocks)),
      _railFabric(railFabric),
      _fieldPositionCellHelper(fieldPositionCellHelper),
      _saveFieldController(saveFieldController),
      _log(log),
      _random(random),
      _railsCollection(RailCollection::allocator_type(_entryBlocks)) {}

// allocate_shared puts the rail and its shared count into one block of the rail pool, which is why
// kRailBlock leaves space beside RailInfo. The rail is not registered here.
std::shared_ptr<RailInfo> RailmanagerN::MakeRail(Int2 index, Vec3 pose, Random& random) {
    return std::allocate_shared<RailInfo>(PoolAllocator<RailInfo>(_railBlocks), index, pose,
                                          random);
}

void RailmanagerN::ReserveFor(std::size_t cells) {
    const std::size_t rails = _railsCollection.size();
    // Sizes are unsigned, so a target below the present count must become 0 instead of wrapping.
    // With 10 rails registered, a target of 40 gives 30 and a target of 8 gives 0.
    const std::size_t more = cells > rails ? cells - rails : 0;
    _railBlocks->Reserve(more);
    _entryBlocks->Reserve(more);
    _pieceBlocks->Reserve(cells > monoRailCollection.size() ? cells - monoRailCollection.size()
                                                            : 0);
    // Sizes the bucket array now, so that adding pieces up to this number causes no rehash.
    monoRailCollection.reserve(cells);
}

void RailmanagerN::MakeRoomForLoop(std::size_t rails) {
    ReserveFor(rails);
    _railFabric.StockFor(rails);
}

std::size_t RailmanagerN::CellSlot(Int2 index) const {
    if (index.x < 0 || index.y < 0 || index.x >= _gridSize.x || index.y >= _gridSize.y)
        return kNoSlot;
    // Cells of one x lie next to each other. In a grid of 5 by 4, cell (2, 3) gets slot 2 * 4 + 3
    // = 11, and the last cell (4, 3) gets slot 19.
    return static_cast<std::size_t>(index.x) * static_cast<std::size_t>(_gridSize.y) +
           static_cast<std::size_t>(index.y);
}

void RailmanagerN::Listed(Int2 index, IRailData* rail) {
    const std::size_t slot = CellSlot(index);
    if (slot != kNoSlot)
        _railsByCell[slot] = rail;
}

// Inside the grid the table alone answers, a null slot meaning no rail, so every change to the
// registry has to be mirrored in the table. A cell outside the grid is searched for in the
// registry.
IRailData* RailmanagerN::Getrail(Int2 index) const {
    const std::size_t slot = CellSlot(index);
    if (slot != kNoSlot)
        return _railsByCell[slot];
    auto it = _railsCollection.find(index);
    return it == _railsCollection.end() ? nullptr : it->second.get();
}

void RailmanagerN::AddRail(RailPtr rail) {
    if (!rail) {
        return;
    }
    // A second rail on one cell, or one rail added twice, would leave a piece
    // drawn that nothing returns and a rail the registry cannot find; the
    // caller's mistake changes nothing.
    const Int2 index = rail->Index();
    if (_railsCollection.count(index) != 0 || monoRailCollection.count(rail.get()) != 0) {
        _log.Error(fmt::format("AddRail: cell ({}, {}) already has a rail", index.x, index.y));
        return;
    }
    AddRail(rail, false);
}

// At load, CreateRails has already registered the rail and the save already holds its record, so
// both steps are skipped. UpdateRailData must run before CreateRail, which reads the rail's type,
// pose and inversion. The event comes last, so listeners find the rail registered and its piece
// entered.
void RailmanagerN::AddRail(const RailPtr& rail, bool atLoad) {
    _lastAddedRail = rail.get();
    rail->UpdateRailData();
    IMonoRail* piece = CreateRail(*rail, !atLoad);
    if (!atLoad) {
        if (_railsCollection.emplace(rail->Index(), rail).second)
            Listed(rail->Index(), rail.get());
        _saveFieldController.AddRail(*rail);
    }
    monoRailCollection.emplace(rail.get(), piece);
    _onRailAdded.Raise(rail.get());
}

// Returns null when the fabric gives no piece for the rail's type; AddRail still enters the rail
// in the piece map then.
IMonoRail* RailmanagerN::CreateRail(const IRailData& rail, bool animated) {
    IMonoRail* piece = _railFabric.GetRail(rail.GetRailType());
    if (piece == nullptr) {
        return nullptr;
    }
    piece->transform()->SetWorldPose(rail.position(),
                                     Rotation::Ry(static_cast<float>(rail.angle())));
    piece->SetData(rail.IsInverted(), animated, rail.Index());
    return piece;
}

void RailmanagerN::UpdateRail(IRailData* rail) {
    if (rail == nullptr) {
        return;
    }
    auto it = monoRailCollection.find(rail);
    if (it == monoRailCollection.end()) {
        const Int2 index = rail->Index();
        _log.Error(
            fmt::format("UpdateRail: the rail on cell ({}, {}) has no piece", index.x, index.y));
        return;
    }
    // The rail is brought up to date first, because the new piece is chosen by its type. The map
    // entry stays and takes the new piece once the old one has gone back to the fabric.
    rail->UpdateRailData();
    _railFabric.RemoveRail(it->second);
    it->second = CreateRail(*rail, true);
    _saveFieldController.AddRail(*rail);
}

// Gives back the piece and drops the saved record. The registry entry and the table slot stay
// until the next Clear, so Getrail still returns the rail and AddRail still refuses its cell.
void RailmanagerN::RemoveRail(IRailData* rail) {
    if (rail == nullptr) {
        return;
    }
    auto it = monoRailCollection.find(rail);
    if (it == monoRailCollection.end()) {
        return;
    }
    _railFabric.RemoveRail(it->second);
    monoRailCollection.erase(it);
    _saveFieldController.RemoveRail(*rail);
}

void RailmanagerN::Clear() {
    // In cell order, so that the pools' queues come out the same on every run.
    for (const auto& entry : _railsCollection) {
        auto it = monoRailCollection.find(entry.second.get());
        if (it != monoRailCollection.end()) {
            _railFabric.RemoveRail(it->second);
            // Erasing here keeps the loop below from returning the same piece twice.
            monoRailCollection.erase(it);
        }
    }
    // What is left are pieces whose rail is not in the registry.
    for (const auto& entry : monoRailCollection) {
        _railFabric.RemoveRail(entry.second);
    }
    monoRailCollection.clear();
    _railsCollection.clear();
    std::fill(_railsByCell.begin(), _railsByCell.end(), nullptr);
}

std::vector<RailPtr> RailmanagerN::CreateRails(const FieldSaveData& saveData) {
    // Lets go of the rails from two levels back, then takes a share in the current ones. This must
    // come before Clear, which empties the registry and could otherwise destroy rails still
    // pointed at.
    _previousLevelRails.clear();
    _previousLevelRails.reserve(_railsCollection.size());
    for (const auto& entry : _railsCollection) {
        _previousLevelRails.push_back(entry.second);
    }
    Clear();
    // The cells of the new grid; without its size every look-up goes through the registry.
    _gridSize = saveData.fieldProperty ? Int2(std::max(saveData.fieldProperty->GridsizeX, 0),
                                              std::max(saveData.fieldProperty->GridsizeY, 0))
                                       : Int2(0, 0);
    // One empty slot per cell; the clamping above keeps a negative size from turning into a huge
    // count. It must be sized before the first call of Listed, which writes into it.
    _railsByCell.assign(
        static_cast<std::size_t>(_gridSize.x) * static_cast<std::size_t>(_gridSize.y), nullptr);

    const std::vector<RailSaveData>& records = saveData.CellsData.rails;
    std::vector<RailPtr> rails;
    rails.reserve(records.size());
    // The record each rail was made from, in the same order as rails.
    std::vector<const RailSaveData*> sources;
    sources.reserve(records.size());
    for (const RailSaveData& record : records) {
        auto rail =
            MakeRail(record.index, _fieldPositionCellHelper.IndexToPosition(record.index), _random);
        // The first record of a cell wins. A repeated one is skipped in both lists, which keeps
        // rails[i] and sources[i] in step.
        if (!_railsCollection.emplace(record.index, rail).second) {
            _log.Error(fmt::format("rails: cell ({}, {}) is recorded twice", record.index.x,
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
        for (const Int2 neighbour : {record.PrevNeighborIndex, record.NextNeighborIndex}) {
            if (_railsCollection.count(neighbour) == 0) {
                _log.Error(
                    fmt::format("rails: the rail on cell ({}, {}) names ({}, {}), which "
                                "has no rail",
                                record.index.x, record.index.y, neighbour.x, neighbour.y));
                // No piece has been made and no event raised at this point, so emptying the
                // registry and the table undoes the whole build. The previous level's rails stay
                // held.
                _railsCollection.clear();
                std::fill(_railsByCell.begin(), _railsByCell.end(), nullptr);
                _lastAddedRail = nullptr;
                return {};
            }
        }
    }

    // Linking waits until all rails are registered, since a record may name a neighbour that comes
    // later in the list. The check above ensures that at() finds both cells.
    for (std::size_t i = 0; i < rails.size(); ++i) {
        const RailPtr& rail = rails[i];
        const RailSaveData* record = sources[i];
        rail->SetPrevRail(_railsCollection.at(record->PrevNeighborIndex).get());
        rail->SetNextRail(_railsCollection.at(record->NextNeighborIndex).get());
        AddRail(rail, true);
    }
    _log.Error(fmt::format("rails {}", rails.size()));
    return rails;
}

}  // namespace rr

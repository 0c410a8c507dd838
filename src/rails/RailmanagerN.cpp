/*
 * Keeps the level's rails by cell, along with the piece that draws each one, and passes changes
 * made in play to the save controller. A rail laid in play enters through the public AddRail; a
 * saved loop enters through CreateRails, which fills the registry and checks the links before any
 * piece is made. Both ways meet in the private AddRail, which refreshes the rail, draws it and
 * raises the added event. _railsCollection shares ownership of the rails, while monoRailCollection
 * only looks up pieces by rail address.
 */
#include "rails/RailmanagerN.h"

#include <fmt/format.h>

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

RailmanagerN::RailmanagerN(IRailFabric& railFabric,
                           IFieldPositionCellHelper& fieldPositionCellHelper,
                           ISaveFieldController& saveFieldController, ILog& log, Random& random)
    : _railFabric(railFabric),
      _fieldPositionCellHelper(fieldPositionCellHelper),
      _saveFieldController(saveFieldController),
      _log(log),
      _random(random) {}

// Gives null for a cell without a rail. The pointer is borrowed from the registry, so callers must
// not delete it.
IRailData* RailmanagerN::Getrail(Int2 index) const {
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

void RailmanagerN::AddRail(const RailPtr& rail, bool atLoad) {
    // Set before the event is raised, so that a listener reading LastAddedRail already sees this
    // rail.
    _lastAddedRail = rail.get();
    rail->UpdateRailData();
    IMonoRail* piece = CreateRail(*rail, !atLoad);
    // At load CreateRails has already registered the rail, and its record came from the save, so
    // neither step is repeated.
    if (!atLoad) {
        _railsCollection.emplace(rail->Index(), rail);
        _saveFieldController.AddRail(*rail);
    }
    monoRailCollection.emplace(rail.get(), piece);
    _onRailAdded.Raise(rail.get());
}

// Callers refresh the rail with UpdateRailData first, since the shape, pose and inversion are read
// from it here. When the fabric has no piece the result is null, and the callers store that null
// too, so the rail still counts as known to UpdateRail.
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
    rail->UpdateRailData();
    // The old piece goes back before the new one is requested, because the rail's shape may have
    // changed and a piece is chosen by shape. The map entry is overwritten in place, and no added
    // event is raised.
    _railFabric.RemoveRail(it->second);
    it->second = CreateRail(*rail, true);
    _saveFieldController.AddRail(*rail);
}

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
        // A registered rail can lack an entry here, because RemoveRail drops the piece entry but
        // leaves the rail in _railsCollection.
        auto it = monoRailCollection.find(entry.second.get());
        if (it != monoRailCollection.end()) {
            _railFabric.RemoveRail(it->second);
            monoRailCollection.erase(it);
        }
    }
    for (const auto& entry : monoRailCollection) {
        _railFabric.RemoveRail(entry.second);
    }
    monoRailCollection.clear();
    _railsCollection.clear();
}

std::vector<RailPtr> RailmanagerN::CreateRails(const FieldSaveData& saveData) {
    // Lets go of the rails kept from the rebuild before. The current ones are then copied into the
    // list ahead of Clear, as these shared pointers keep them alive once the registry is emptied.
    _previousLevelRails.clear();
    _previousLevelRails.reserve(_railsCollection.size());
    for (const auto& entry : _railsCollection) {
        _previousLevelRails.push_back(entry.second);
    }
    Clear();

    const std::vector<RailSaveData>& records = saveData.CellsData.rails;
    std::vector<RailPtr> rails;
    rails.reserve(records.size());
    // The record each rail was made from, in the same order as rails.
    std::vector<const RailSaveData*> sources;
    sources.reserve(records.size());
    for (const RailSaveData& record : records) {
        auto rail = std::make_shared<RailInfo>(
            record.index, _fieldPositionCellHelper.IndexToPosition(record.index), _random);
        // The first record of a cell wins. A repeated one gets no entry in rails or sources, which
        // keeps the two lists matched index by index.
        if (!_railsCollection.emplace(record.index, rail).second) {
            _log.Error(fmt::format("rails: cell ({}, {}) is recorded twice", record.index.x,
                                   record.index.y));
            continue;
        }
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
                // Only the registry needs undoing, as no piece has been made and no event raised
                // yet. The last added rail still belonged to the previous level, so it is reset as
                // well.
                _railsCollection.clear();
                _lastAddedRail = nullptr;
                return {};
            }
        }
    }

    for (std::size_t i = 0; i < rails.size(); ++i) {
        const RailPtr& rail = rails[i];
        const RailSaveData* record = sources[i];
        // The check above guarantees that both lookups succeed. The links are set before AddRail,
        // so listeners get this rail with its own neighbours in place, though rails further down
        // the list have not been through this step yet.
        rail->SetPrevRail(_railsCollection.at(record->PrevNeighborIndex).get());
        rail->SetNextRail(_railsCollection.at(record->NextNeighborIndex).get());
        AddRail(rail, true);
    }

    _log.Error(fmt::format("rails {}", rails.size()));
    return rails;
}

}  // namespace rr

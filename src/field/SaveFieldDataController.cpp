#include "field/SaveFieldDataController.h"

#include <algorithm>
#include <stdexcept>

#include "field/FakeRail.h"
#include "field/GridCell.h"
#include "platform/StoredJson.h"
#include "rails/IRailData.h"

namespace rr {

namespace {

// The first record of the cell: records are looked up by index, never by object.
template <typename Record>
auto FindFirst(std::vector<Record>& list, Int2 index) {
    return std::find_if(list.begin(), list.end(),
                        [index](const Record& r) { return r.index == index; });
}

}  // namespace

SaveFieldDataController::SaveFieldDataController(bool /*autoSaves*/, bool saveEnable_,
                                                 IKeyValueStore& store, ILog& log)
    : _saveKey(kKey), saveEnable(saveEnable_), _store(store), _log(log) {
    _saveEvent.Subscribe([this] { SaveData(); });
}

void SaveFieldDataController::SetSaveFieldData(FieldSaveDataPtr data) {
    _saveFieldData = std::move(data);
    if (saveEnable)
        _saveEvent.Raise();
}

void SaveFieldDataController::SaveData() {
    if (!_saveFieldData)
        throw std::invalid_argument("NO FIELD DATA TO SAVE");
    _text.clear();
    AppendFieldSaveData(_text, *_saveFieldData);
    _store.SetString(_saveKey, _text);
}

void SaveFieldDataController::LoadData() {
    const auto json = StoredJson::Load(_store, _saveKey, _log);
    if (!json)
        return;
    auto data = std::make_shared<FieldSaveData>();
    std::string fault;
    try {
        json->get_to(*data);
    } catch (const std::exception& e) {
        fault = e.what();
    }
    std::vector<std::string> warnings;
    if (fault.empty())
        fault = FindOutOfBounds(*data);
    if (fault.empty())
        fault = MendFieldSaveData(*data, _saveKey, &warnings);
    // A field that parses but has no loop to run on would leave the game without a
    // train; it is corrupt like a text that does not parse, and the level restarts.
    if (fault.empty())
        fault = FindBrokenLoop(data->CellsData);
    if (!fault.empty()) {
        StoredJson::KeepCorrupt(_store, _saveKey, _log, fault);
        return;
    }
    for (const auto& line : warnings)
        _log.Error(line);
    _saveFieldData = std::move(data);
}

void SaveFieldDataController::Changed() {
    if (isSaveAfterEachChange)
        _saveEvent.Raise();
}

void SaveFieldDataController::AddFake(Int2 index) {
    if (!_saveFieldData)
        return;
    auto& fakes = _saveFieldData->CellsData.fakes;
    if (std::find(fakes.begin(), fakes.end(), index) != fakes.end())
        return;
    fakes.push_back(index);
    Changed();
}

void SaveFieldDataController::RemoveFake(Int2 index) {
    if (!_saveFieldData)
        return;
    auto& fakes = _saveFieldData->CellsData.fakes;
    const auto it = std::find(fakes.begin(), fakes.end(), index);
    if (it == fakes.end())
        return;
    fakes.erase(it);
    Changed();
}

void SaveFieldDataController::MakeRoomForLoop(const LoopReach& reach) {
    if (!_saveFieldData)
        return;
    CellsData& cells = _saveFieldData->CellsData;
    cells.rails.reserve(reach.cells);
    // The pending cells are recorded with the planned rails.
    cells.fakes.reserve(reach.cells);
    cells.bordrs.reserve(reach.cellsAround);
}

void SaveFieldDataController::Addpending(GridCell* pending) {
    if (pending)
        AddFake(pending->index);
}

void SaveFieldDataController::RemovePending(GridCell* pending) {
    if (pending)
        RemoveFake(pending->index);
}

void SaveFieldDataController::AddFakeRail(const FakeRail& fakeRail) {
    AddFake(fakeRail.index);
}

void SaveFieldDataController::RemoveFakeRail(const FakeRail& fakeRail) {
    RemoveFake(fakeRail.index);
}

void SaveFieldDataController::AddBorder(GridCell* cell) {
    if (!_saveFieldData || !cell)
        return;
    auto& bordrs = _saveFieldData->CellsData.bordrs;
    const Int2 index = cell->index;
    if (FindFirst(bordrs, index) != bordrs.end())
        return;
    bordrs.emplace_back(index, cell->enemyCount);
    Changed();
}

void SaveFieldDataController::ChangeBorder(GridCell* cell) {
    if (!_saveFieldData || !cell)
        return;
    auto& bordrs = _saveFieldData->CellsData.bordrs;
    const Int2 index = cell->index;
    const auto it = FindFirst(bordrs, index);
    if (it == bordrs.end() || it->enemyCount == cell->enemyCount)
        return;
    it->enemyCount = cell->enemyCount;
    Changed();
}

void SaveFieldDataController::RemoveBorder(GridCell* cell) {
    if (!_saveFieldData || !cell)
        return;
    auto& bordrs = _saveFieldData->CellsData.bordrs;
    const Int2 index = cell->index;
    const auto it = FindFirst(bordrs, index);
    if (it == bordrs.end())
        return;
    bordrs.erase(it);
    Changed();
}

void SaveFieldDataController::AddRail(const IRailData& railData) {
    if (!_saveFieldData)
        return;
    auto& rails = _saveFieldData->CellsData.rails;
    const Int2 index = railData.Index();
    const Int2 next = railData.NextRailIndex();
    const Int2 prev = railData.PrevRailIndex();
    const auto it = FindFirst(rails, index);
    if (it == rails.end()) {
        rails.emplace_back(index, next, prev);
    } else if (it->NextNeighborIndex != next || it->PrevNeighborIndex != prev) {
        it->NextNeighborIndex = next;
        it->PrevNeighborIndex = prev;
    } else {
        return;
    }
    Changed();
}

void SaveFieldDataController::RemoveRail(const IRailData& railData) {
    if (!_saveFieldData)
        return;
    auto& rails = _saveFieldData->CellsData.rails;
    const Int2 index = railData.Index();
    const auto it = FindFirst(rails, index);
    if (it == rails.end())
        return;
    rails.erase(it);
    Changed();
}

}  // namespace rr

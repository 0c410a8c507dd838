/*
 * Keeps the current field as one object in memory and turns changes to rails, fakes and borders
 * into edits of its record lists, looked up by cell. Edits made while no field is set, or that
 * would change nothing, return early. Writing is a separate step: the save event or a direct
 * SaveData call turns the whole field into text and stores it under one key. LoadData goes the
 * other way and replaces the field only after the text has passed every check.
 */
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

SaveFieldDataController::SaveFieldDataController(bool /*autoSaves*/, bool saveEnable,
                                                 IKeyValueStore& store, ILog& log)
    : saveKey_(kKey), saveEnable_(saveEnable), store_(store), log_(log) {
    // The handler keeps a plain pointer to this object, which therefore has to stay at one
    // address.
    saveEvent_.Subscribe([this] { SaveData(); });
}

void SaveFieldDataController::SetSaveFieldData(FieldSaveDataPtr data) {
    saveFieldData_ = std::move(data);
    if (saveEnable_)
        saveEvent_.Raise();
}

void SaveFieldDataController::SaveData() {
    // Thrown before the store is touched, so the text saved earlier stays as it was.
    if (!saveFieldData_)
        throw std::invalid_argument("NO FIELD DATA TO SAVE");
    text_.clear();
    AppendFieldSaveData(text_, *saveFieldData_);
    store_.SetString(saveKey_, text_);
}

void SaveFieldDataController::LoadData() {
    const auto json = StoredJson::Load(store_, saveKey_, log_);
    if (!json)
        return;
    // Reads into a fresh object, so a failed load leaves the current field unchanged.
    auto data = std::make_shared<FieldSaveData>();
    std::string fault;
    try {
        json->get_to(*data);
    } catch (const std::exception& e) {
        fault = e.what();
    }
    std::vector<std::string> warnings;
    // Each check runs only if those before it found no fault, so the first fault is the one
    // reported. The loop is checked after mending, on the data as it will be used.
    if (fault.empty())
        fault = FindOutOfBounds(*data);
    if (fault.empty())
        fault = MendFieldSaveData(*data, saveKey_, &warnings);
    // A field that parses but has no loop to run on would leave the game without a
    // train; it is corrupt like a text that does not parse, and the level restarts.
    if (fault.empty())
        fault = FindBrokenLoop(data->cellsData);
    if (!fault.empty()) {
        StoredJson::KeepCorrupt(store_, saveKey_, log_, fault);
        return;
    }
    // Mending notes are logged only for a field that is accepted.
    for (const auto& line : warnings)
        log_.Error(line);
    saveFieldData_ = std::move(data);
}

void SaveFieldDataController::Changed() {
    if (isSaveAfterEachChange_)
        saveEvent_.Raise();
}

// Pending cells and fake rails share this list, with one entry per cell. If (3, 4) is added as
// both, it is listed once, and removing either takes it out.
void SaveFieldDataController::AddFake(Int2 index) {
    if (!saveFieldData_)
        return;
    auto& fakes = saveFieldData_->cellsData.fakes;
    if (std::find(fakes.begin(), fakes.end(), index) != fakes.end())
        return;
    fakes.push_back(index);
    Changed();
}

void SaveFieldDataController::RemoveFake(Int2 index) {
    if (!saveFieldData_)
        return;
    auto& fakes = saveFieldData_->cellsData.fakes;
    const auto it = std::find(fakes.begin(), fakes.end(), index);
    if (it == fakes.end())
        return;
    fakes.erase(it);
    Changed();
}

// The room belongs to the lists of the present field; a field set or loaded later needs this call
// again.
void SaveFieldDataController::MakeRoomForLoop(const LoopReach& reach) {
    if (!saveFieldData_)
        return;
    CellsData& cells = saveFieldData_->cellsData;
    cells.rails.reserve(reach.cells);
    // The pending cells are recorded with the planned rails.
    cells.fakes.reserve(reach.cells);
    cells.borders.reserve(reach.cellsAround);
}

void SaveFieldDataController::AddPending(GridCell* pending) {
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
    if (!saveFieldData_ || !cell)
        return;
    auto& borders = saveFieldData_->cellsData.borders;
    const Int2 index = cell->index;
    // A border already recorded keeps its count. With 3 recorded and 5 on the cell, AddBorder
    // leaves 3, while ChangeBorder writes 5.
    if (FindFirst(borders, index) != borders.end())
        return;
    borders.emplace_back(index, cell->enemyCount);
    Changed();
}

void SaveFieldDataController::ChangeBorder(GridCell* cell) {
    if (!saveFieldData_ || !cell)
        return;
    auto& borders = saveFieldData_->cellsData.borders;
    const Int2 index = cell->index;
    const auto it = FindFirst(borders, index);
    if (it == borders.end() || it->enemyCount == cell->enemyCount)
        return;
    it->enemyCount = cell->enemyCount;
    Changed();
}

void SaveFieldDataController::RemoveBorder(GridCell* cell) {
    if (!saveFieldData_ || !cell)
        return;
    auto& borders = saveFieldData_->cellsData.borders;
    const Int2 index = cell->index;
    const auto it = FindFirst(borders, index);
    if (it == borders.end())
        return;
    borders.erase(it);
    Changed();
}

// Adds the rail's record or updates its links in place, so it serves new and changed rails alike.
// Updating keeps the record's position, and CreateRails adds rails in that order, the last one
// becoming the last added rail.
void SaveFieldDataController::AddRail(const IRailData& railData) {
    if (!saveFieldData_)
        return;
    auto& rails = saveFieldData_->cellsData.rails;
    const Int2 index = railData.Index();
    const Int2 next = railData.NextRailIndex();
    const Int2 prev = railData.PrevRailIndex();
    const auto it = FindFirst(rails, index);
    if (it == rails.end()) {
        rails.emplace_back(index, next, prev);
    } else if (it->nextNeighborIndex != next || it->prevNeighborIndex != prev) {
        it->nextNeighborIndex = next;
        it->prevNeighborIndex = prev;
    } else {
        return;
    }
    Changed();
}

void SaveFieldDataController::RemoveRail(const IRailData& railData) {
    if (!saveFieldData_)
        return;
    auto& rails = saveFieldData_->cellsData.rails;
    const Int2 index = railData.Index();
    const auto it = FindFirst(rails, index);
    if (it == rails.end())
        return;
    // The neighbours' records go on naming this cell until AddRail is called for them with new
    // links. CreateRails builds no loop from records that name a cell without a rail.
    rails.erase(it);
    Changed();
}

}  // namespace rr

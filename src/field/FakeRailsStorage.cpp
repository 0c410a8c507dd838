#include "field/FakeRailsStorage.h"

#include <algorithm>

#include "field/IGridCreator.h"
#include "field/ISaveFieldController.h"

namespace rr {

FakeRailsStorage::FakeRailsStorage(IGridCreator& gridCreator,
                                   ISaveFieldController& saveFieldController) {
    _subscriptions.Add(gridCreator.onGridCreated().Subscribe([this](const GridData&) { Clear(); }));
    // The save controller is the first listener, so the save data knows of a
    // planned rail before the flags show it.
    _onFakeRailAdded.Subscribe(
        [&saveFieldController](const FakeRailPtr& r) { saveFieldController.AddFakeRail(*r); });
    _onFakeRailRemoved.Subscribe(
        [&saveFieldController](const FakeRailPtr& r) { saveFieldController.RemoveFakeRail(*r); });
}

bool FakeRailsStorage::Contains(const GridCell* cell) const {
    if (!cell)
        return false;
    return std::any_of(_fakeRails.begin(), _fakeRails.end(),
                       [cell](const FakeRailPtr& r) { return r->index == cell->index; });
}

void FakeRailsStorage::AddCell(const FakeRailPtr& fakeRail) {
    if (!fakeRail || std::find(_fakeRails.begin(), _fakeRails.end(), fakeRail) != _fakeRails.end())
        return;
    const FakeRailPtr added = fakeRail;
    _fakeRails.push_back(added);
    _onFakeRailAdded.Raise(added);
}

void FakeRailsStorage::RemoveCell(const FakeRailPtr& fakeRail) {
    if (!fakeRail || std::find(_fakeRails.begin(), _fakeRails.end(), fakeRail) == _fakeRails.end())
        return;
    // The listeners still find the planned rail in the list; the copy keeps it
    // alive even if one of them empties the list.
    const FakeRailPtr removed = fakeRail;
    _onFakeRailRemoved.Raise(removed);
    const auto it = std::find(_fakeRails.begin(), _fakeRails.end(), removed);
    if (it != _fakeRails.end())
        _fakeRails.erase(it);
}

void FakeRailsStorage::MakeRoomForLoop(const LoopReach& reach) {
    _fakeRails.reserve(reach.cells);
}

void FakeRailsStorage::Clear() {
    _fakeRails.clear();
}

}  // namespace rr

#include "field/FakeRailsStorage.h"

#include <algorithm>

#include "field/IGridCreator.h"
#include "field/ISaveFieldController.h"

namespace rr {

FakeRailsStorage::FakeRailsStorage(IGridCreator& gridCreator,
                                   ISaveFieldController& saveFieldController) {
    subscriptions_.Add(gridCreator.onGridCreated().Subscribe([this](const GridData&) { Clear(); }));
    // The save controller is the first listener, so the save data knows of a
    // planned rail before the flags show it.
    onFakeRailAdded_.Subscribe(
        [&saveFieldController](const FakeRailPtr& r) { saveFieldController.AddFakeRail(*r); });
    onFakeRailRemoved_.Subscribe(
        [&saveFieldController](const FakeRailPtr& r) { saveFieldController.RemoveFakeRail(*r); });
}

bool FakeRailsStorage::Contains(const GridCell* cell) const {
    if (!cell)
        return false;
    return std::any_of(fakeRails_.begin(), fakeRails_.end(),
                       [cell](const FakeRailPtr& r) { return r->index == cell->index; });
}

void FakeRailsStorage::AddCell(const FakeRailPtr& fakeRail) {
    if (!fakeRail || std::find(fakeRails_.begin(), fakeRails_.end(), fakeRail) != fakeRails_.end())
        return;
    const FakeRailPtr added = fakeRail;
    fakeRails_.push_back(added);
    onFakeRailAdded_.Raise(added);
}

void FakeRailsStorage::RemoveCell(const FakeRailPtr& fakeRail) {
    if (!fakeRail || std::find(fakeRails_.begin(), fakeRails_.end(), fakeRail) == fakeRails_.end())
        return;
    // The listeners still find the planned rail in the list; the copy keeps it
    // alive even if one of them empties the list.
    const FakeRailPtr removed = fakeRail;
    onFakeRailRemoved_.Raise(removed);
    const auto it = std::find(fakeRails_.begin(), fakeRails_.end(), removed);
    if (it != fakeRails_.end())
        fakeRails_.erase(it);
}

void FakeRailsStorage::MakeRoomForLoop(const LoopReach& reach) {
    fakeRails_.reserve(reach.cells);
}

void FakeRailsStorage::Clear() {
    fakeRails_.clear();
}

}  // namespace rr

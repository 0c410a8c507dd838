#include "train/TrainCarriageController.h"

#include <algorithm>

#include "train/ICarriageFabric.h"
#include "train/TrainSaveData.h"

namespace rr {

TrainCarriageController::TrainCarriageController(ICarriageFabric& fabric_) : fabric(fabric_) {}

void TrainCarriageController::AddCarriage(std::int32_t lvl, bool animated) {
    AddCarriage(fabric.CreateCarriage(lvl, animated));
}

void TrainCarriageController::AddCarriage(const TranCarriagePtr& tranCarriage) {
    if (!tranCarriage) {
        return;
    }
    _carriages.push_back(tranCarriage);
    _onCarriageAdded.Raise(tranCarriage);
}

void TrainCarriageController::Setlevel(const TranCarriagePtr& carriage, std::int32_t lvl) {
    if (!carriage) {
        return;
    }
    carriage->SetLevel(lvl);
    carriage->Animate(AnimateMode::PopUp);
    _onCarriageUpdated.Raise(carriage);
}

void TrainCarriageController::RemoveCarriage(const TranCarriagePtr& tranCarriage) {
    if (RemoveWithoutSort(tranCarriage)) {
        SortCarriages();
    }
}

bool TrainCarriageController::RemoveWithoutSort(const TranCarriagePtr& tranCarriage) {
    const auto it = std::find(_carriages.begin(), _carriages.end(), tranCarriage);
    if (it == _carriages.end()) {
        return false;
    }
    // The caller's handle may be the list's own element; the carriage must outlive the events.
    const TranCarriagePtr removed = *it;
    _carriages.erase(it);
    _onCarriageRemoved.Raise(removed);
    fabric.RemoveCarriage(removed);
    return true;
}

void TrainCarriageController::SortCarriages() {
    // Highest level first, equal levels in their order. An insertion sort keeps that order
    // like a stable sort but needs no buffer from the heap, and a train is a few carriages.
    const auto higher = [](const TranCarriagePtr& x, const TranCarriagePtr& y) {
        return y->Level() < x->Level();
    };
    for (auto it = _carriages.begin(); it != _carriages.end(); ++it)
        std::rotate(std::upper_bound(_carriages.begin(), it, *it, higher), it, it + 1);
    _onSorted.Raise(_carriages);
}

void TrainCarriageController::SetupTrainData(const TrainSaveData& saveData) {
    while (!_carriages.empty()) {
        RemoveWithoutSort(_carriages.back());
    }
    for (const std::int32_t level : saveData.carrages) {
        AddCarriage(level, false);
    }
    if (saveData.carrages.empty()) {
        AddCarriage(0, false);
    }
}

}  // namespace rr

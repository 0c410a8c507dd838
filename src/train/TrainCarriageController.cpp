#include "train/TrainCarriageController.h"

#include <algorithm>

#include "train/ICarriageFabric.h"
#include "train/TrainSaveData.h"

namespace rr {

TrainCarriageController::TrainCarriageController(ICarriageFabric& fabric) : fabric_(fabric) {}

void TrainCarriageController::AddCarriage(std::int32_t lvl, bool animated) {
    AddCarriage(fabric_.CreateCarriage(lvl, animated));
}

void TrainCarriageController::AddCarriage(const TrainCarriagePtr& trainCarriage) {
    if (!trainCarriage) {
        return;
    }
    carriages_.push_back(trainCarriage);
    onCarriageAdded_.Raise(trainCarriage);
}

void TrainCarriageController::SetLevel(const TrainCarriagePtr& carriage, std::int32_t lvl) {
    if (!carriage) {
        return;
    }
    carriage->SetLevel(lvl);
    carriage->Animate(AnimateMode::PopUp);
    onCarriageUpdated_.Raise(carriage);
}

void TrainCarriageController::RemoveCarriage(const TrainCarriagePtr& trainCarriage) {
    if (RemoveWithoutSort(trainCarriage)) {
        SortCarriages();
    }
}

bool TrainCarriageController::RemoveWithoutSort(const TrainCarriagePtr& trainCarriage) {
    const auto it = std::find(carriages_.begin(), carriages_.end(), trainCarriage);
    if (it == carriages_.end()) {
        return false;
    }
    // The caller's handle may be the list's own element; the carriage must outlive the events.
    const TrainCarriagePtr removed = *it;
    carriages_.erase(it);
    onCarriageRemoved_.Raise(removed);
    fabric_.RemoveCarriage(removed);
    return true;
}

void TrainCarriageController::SortCarriages() {
    // Highest level first, equal levels in their order. An insertion sort keeps that order
    // like a stable sort but needs no buffer from the heap, and a train is a few carriages.
    const auto higher = [](const TrainCarriagePtr& x, const TrainCarriagePtr& y) {
        return y->Level() < x->Level();
    };
    for (auto it = carriages_.begin(); it != carriages_.end(); ++it)
        std::rotate(std::upper_bound(carriages_.begin(), it, *it, higher), it, it + 1);
    onSorted_.Raise(carriages_);
}

void TrainCarriageController::SetupTrainData(const TrainSaveData& saveData) {
    while (!carriages_.empty()) {
        RemoveWithoutSort(carriages_.back());
    }
    for (const std::int32_t level : saveData.carriages) {
        AddCarriage(level, false);
    }
    if (saveData.carriages.empty()) {
        AddCarriage(0, false);
    }
}

}  // namespace rr

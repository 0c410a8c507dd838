/*
 * Keeps the list of cannons in step with the train by subscribing to the carriage controller's
 * added and removed events, and updates them in the order they joined.
 */
#include "combat/FireController.h"

#include <algorithm>

#include "combat/ICarriageCanon.h"
#include "train/ITrainCarriageController.h"

namespace rr {

FireController::FireController(ITrainCarriageController& carriageController) {
    _subscriptions.Add(
        carriageController.onCarriageAdded().Subscribe([this](const TranCarriagePtr& carriage) {
            if (carriage) {
                AddCanon(carriage->GetCanon());
            }
        }));
    _subscriptions.Add(
        carriageController.onCarriageRemoved().Subscribe([this](const TranCarriagePtr& carriage) {
            if (carriage) {
                RemoveCanon(carriage->GetCanon());
            }
        }));
}

// A cannon listed twice would be updated twice a frame, so repeats and nulls are dropped.
void FireController::AddCanon(ICanon* canon) {
    if (canon == nullptr || std::find(cannons.begin(), cannons.end(), canon) != cannons.end()) {
        return;
    }
    cannons.push_back(canon);
}

void FireController::RemoveCanon(ICanon* canon) {
    auto it = std::find(cannons.begin(), cannons.end(), canon);
    if (it != cannons.end()) {
        cannons.erase(it);
    }
}

// The loop walks the list itself, so no cannon's Update may add or remove a cannon.
void FireController::Update() {
    for (ICanon* canon : cannons) {
        canon->Update();
    }
}

}  // namespace rr

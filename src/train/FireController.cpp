#include "train/FireController.h"

#include <algorithm>

#include "combat/ICarriageCannon.h"
#include "combat/TargetScan.h"
#include "enemies/IEnemyController.h"
#include "train/ITrainCarriageController.h"

namespace rr {

FireController::FireController(ITrainCarriageController& carriageController, TargetScan* scan,
                               IEnemyController* enemies)
    : scan_(scan), enemies_(enemies) {
    // A cannon a carriage: room for as many as the carriage list has, so that a carriage bought
    // in play never grows this list.
    cannons.reserve(carriageController.Carriages().capacity());
    subscriptions_.Add(
        carriageController.onCarriageAdded().Subscribe([this](const TrainCarriagePtr& carriage) {
            if (carriage) {
                AddCannon(carriage->GetCannon());
            }
        }));
    subscriptions_.Add(
        carriageController.onCarriageRemoved().Subscribe([this](const TrainCarriagePtr& carriage) {
            if (carriage) {
                RemoveCannon(carriage->GetCannon());
            }
        }));
}

void FireController::AddCannon(ICannon* cannon) {
    if (cannon == nullptr || std::find(cannons.begin(), cannons.end(), cannon) != cannons.end()) {
        return;
    }
    cannons.push_back(cannon);
}

void FireController::RemoveCannon(ICannon* cannon) {
    auto it = std::find(cannons.begin(), cannons.end(), cannon);
    if (it != cannons.end()) {
        cannons.erase(it);
    }
}

void FireController::Update() {
    const bool scanning = scan_ != nullptr && enemies_ != nullptr && !cannons.empty();
    if (scanning) {
        scan_->Gather(enemies_->enemies());
    }
    for (ICannon* cannon : cannons) {
        cannon->Update();
    }
    if (scanning) {
        scan_->Clear();
    }
}

}  // namespace rr

/*
 * Keeps a list of cannons in step with the carriage controller's events and updates them in the
 * order they joined. The list holds plain pointers that own nothing, so a cannon has to leave it
 * before it is destroyed. Carriages added before the constructor subscribes are not picked up.
 */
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
    cannons_.reserve(carriageController.Carriages().capacity());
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
    // A carriage without a cannon gives null here, and a cannon listed twice would update twice a
    // round.
    if (cannon == nullptr ||
        std::find(cannons_.begin(), cannons_.end(), cannon) != cannons_.end()) {
        return;
    }
    cannons_.push_back(cannon);
}

void FireController::RemoveCannon(ICannon* cannon) {
    auto it = std::find(cannons_.begin(), cannons_.end(), cannon);
    if (it != cannons_.end()) {
        cannons_.erase(it);
    }
}

void FireController::Update() {
    // Decided once for the whole round, so each Gather is matched by one Clear.
    const bool scanning = scan_ != nullptr && enemies_ != nullptr && !cannons_.empty();
    if (scanning) {
        scan_->Gather(enemies_->enemies());
    }
    // A cannon's update must not add or remove cannons, since that can invalidate this loop's
    // iterators.
    for (ICannon* cannon : cannons_) {
        cannon->Update();
    }
    if (scanning) {
        scan_->Clear();
    }
}

}  // namespace rr

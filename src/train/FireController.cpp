#include "train/FireController.h"

#include <algorithm>

#include "combat/ICarriageCanon.h"
#include "combat/TargetScan.h"
#include "enemies/IEnemyController.h"
#include "train/ITrainCarriageController.h"

namespace rr {

FireController::FireController(ITrainCarriageController& carriageController, TargetScan* scan,
                               IEnemyController* enemies)
    : _scan(scan), _enemies(enemies) {
    // A cannon a carriage: room for as many as the carriage list has, so that a carriage bought
    // in play never grows this list.
    cannons.reserve(carriageController.Carriages().capacity());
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

void FireController::Update() {
    const bool scanning = _scan != nullptr && _enemies != nullptr && !cannons.empty();
    if (scanning) {
        _scan->Gather(_enemies->enemies());
    }
    for (ICanon* canon : cannons) {
        canon->Update();
    }
    if (scanning) {
        _scan->Clear();
    }
}

}  // namespace rr

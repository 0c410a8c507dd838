#include "train/TrainMovementController.h"

#include <algorithm>

#include <fmt/format.h>

#include "field/ISaveStartLevelDataController.h"
#include "frame/IInputController.h"
#include "platform/ILog.h"
#include "platform/SceneNode.h"
#include "rails/IRailData.h"
#include "rails/IRailManager.h"
#include "train/ITrainCarriageController.h"
#include "train/ITrainHeadMover.h"
#include "train/TrainSaveData.h"

namespace rr {

namespace {

// The rail `steps` rails behind `rail`; nullptr when a link is missing on the way.
IRailData* StepBack(IRailData* rail, std::size_t steps) {
    // Zero steps gives back the starting rail, and a null start gives null without being
    // dereferenced.
    for (std::size_t i = 0; i < steps && rail != nullptr; ++i) {
        rail = rail->PrevRail();
    }
    return rail;
}

}  // namespace

TrainMovementController::TrainMovementController(
    ITrainCarriageController& carriageController, ITrainHeadMover& headMover,
    IInputController& inputController, IRailManager& railManager, SceneNode* camPose,
    const ISaveStartLevelDataController& startDataController, ILog& log)
    : headMover_(headMover),
      railManager_(railManager),
      camPose_(camPose),
      startDataController_(startDataController),
      log_(log) {
    subscriptions_.Add(carriageController.onCarriageAdded().Subscribe(
        [this](const TrainCarriagePtr& carriage) { AddTrainMover(carriage.get()); }));
    subscriptions_.Add(carriageController.onCarriageRemoved().Subscribe(
        [this](const TrainCarriagePtr& carriage) { RemoveMover(carriage.get()); }));
    subscriptions_.Add(carriageController.onSorted().Subscribe(
        [this](const std::vector<TrainCarriagePtr>& carriages) { OnSortedMovers(carriages); }));
    // The head and a mover a carriage, with room for as many as the carriage list has.
    trainMovers.reserve(carriageController.Carriages().capacity() + 1);
    trainMovers.push_back(&headMover_);
    subscriptions_.Add(inputController.onInputHold().Subscribe([this] { Move(); }));
}

void TrainMovementController::SetupTrainData(const TrainSaveData& saveData) {
    log_.Info(fmt::format("SAVE DATA  ({}, {})", saveData.trainPose.x, saveData.trainPose.y));
    IRailData* rail = railManager_.GetRail(saveData.trainPose);
    float t = saveData.t;
    if (rail == nullptr) {
        // A damaged or foreign save names a cell off the loop; the train still has to stand
        // on a rail, so it restarts where a new level would put it.
        rail = FallbackHeadRail();
        t = 0.5f;
        if (rail == nullptr) {
            log_.Error(
                fmt::format("train: the saved head cell ({}, {}) holds no rail and the "
                            "loop has none; the train is not placed",
                            saveData.trainPose.x, saveData.trainPose.y));
            return;
        }
        log_.Error(fmt::format(
            "train: the saved head cell ({}, {}) holds no rail; the head "
            "starts on ({}, {})",
            saveData.trainPose.x, saveData.trainPose.y, rail->Index().x, rail->Index().y));
    }
    headMover_.SetupPosition(rail, t);
    // A save may hold a parameter of 1 or more, the rails a fast train still had to pass: the
    // head passes them now, so it stands on its rail rather than past the end of the saved one.
    if (headMover_.current_t() >= 1.0f)
        headMover_.Move(0.0f);
}

IRailData* TrainMovementController::FallbackHeadRail() const {
    if (const LevelStartDataPtr& start = startDataController_.GetLevelStartData()) {
        if (IRailData* rail = railManager_.GetRail(start->startTrainCell)) {
            return rail;
        }
    }
    const RailCollection& rails = railManager_.railsCollection();
    return rails.empty() ? nullptr : rails.begin()->second.get();
}

void TrainMovementController::Move() {
    if (ignoreMove_) {
        return;
    }
    // Before the train data placed the head there is no loop to move along.
    if (headMover_.currentRail() == nullptr) {
        return;
    }
    headMover_.Move(speed_);
    if (trainMovers.size() < 2) {
        return;
    }
    IRailData* rail = headMover_.currentRail();
    const float t = headMover_.current_t();
    for (std::size_t i = 1; i < trainMovers.size() && rail != nullptr; ++i) {
        rail = rail->PrevRail();
        trainMovers[i]->SetupPosition(rail, t);
    }
}

void TrainMovementController::AddTrainMover(ITrainMover* mover) {
    if (std::find(trainMovers.begin(), trainMovers.end(), mover) != trainMovers.end()) {
        return;
    }
    IRailData* rail = StepBack(headMover_.currentRail(), trainMovers.size());
    mover->SetupPosition(rail, headMover_.current_t());
    trainMovers.push_back(mover);
    CalculateCamPose();
}

void TrainMovementController::RemoveMover(ITrainMover* mover) {
    const auto it = std::find(trainMovers.begin(), trainMovers.end(), mover);
    // Unknown movers are ignored, and so is the head, which has to keep slot 0.
    if (it == trainMovers.end() || it == trainMovers.begin()) {
        return;
    }
    // Must be read before the erase, which changes what back() returns. Losing the last mover
    // leaves no gap, so only a removal further forward needs the others closed up.
    const bool wasLast = mover == trainMovers.back();
    trainMovers.erase(it);
    if (!wasLast) {
        RefreshPositions();
    }
    CalculateCamPose();
}

void TrainMovementController::RefreshPositions() {
    IRailData* rail = trainMovers.front()->currentRail();
    for (std::size_t i = 1; i < trainMovers.size(); ++i) {
        rail = StepBack(rail, 1);
        trainMovers[i]->SetupPosition(rail);
    }
}

void TrainMovementController::OnSortedMovers(const std::vector<TrainCarriagePtr>& carriages) {
    IRailData* rail = trainMovers.front()->currentRail();
    trainMovers.resize(carriages.size() + 1);
    for (std::size_t i = 0; i < carriages.size(); ++i) {
        rail = StepBack(rail, 1);
        trainMovers[i + 1] = carriages[i].get();
        trainMovers[i + 1]->SetupPosition(rail);
    }
}

void TrainMovementController::CalculateCamPose() {
    if (camPose_ == nullptr) {
        return;
    }
    const std::size_t k = trainMovers.size() / 5;
    SceneNode* anchor = trainMovers[k]->transform();
    camPose_->SetParent(anchor, true);
    camPose_->SetLocalPosition(Vec3(0.0f, 0.0f, 0.0f));
}

}  // namespace rr

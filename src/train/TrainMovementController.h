#pragma once

#include <cstdint>
#include <vector>

#include "platform/Subscription.h"
#include "train/ITrainMovementController.h"
#include "train/ITranCarriage.h"

namespace rr {

class IInputController;
class ILog;
class IRailManager;
class ISaveStartLevelDataController;
class ITrainCarriageController;
class ITrainHeadMover;
class SceneNode;

// Runs the head along the loop and keeps the movers in carriage order, each carriage one rail
// behind the mover before it, with the camera's anchor hung on one of them.
class TrainMovementController final : public ITrainMovementController {
  public:
    // The start data is where a head goes whose saved cell holds no rail of the loop.
    TrainMovementController(ITrainCarriageController& carriageController,
                            ITrainHeadMover& headMover, IInputController& inputController,
                            IRailManager& railManager, SceneNode* camPose,
                            const ISaveStartLevelDataController& startDataController, ILog& log);

    void SetupTrainData(const TrainSaveData& saveData) override;
    void Move() override;
    float Speed() const override { return _speed; }
    void SetSpeed(float speed) override { _speed = speed; }
    bool IgnoreMove() const override { return _ignoreMove; }
    void SetIgnoreMove(bool ignoreMove) override { _ignoreMove = ignoreMove; }
    ITrainHeadMover& HeadMover() const override { return _headMover; }
    ITrainMover* LastMover() const override { return trainMovers.back(); }
    std::int32_t moversCount() const override {
        return static_cast<std::int32_t>(trainMovers.size());
    }

    // The head first, then the carriages in train order.
    std::vector<ITrainMover*> trainMovers;

  private:
    void AddTrainMover(ITrainMover* mover);
    void RemoveMover(ITrainMover* mover);
    void RefreshPositions();
    void OnSortedMovers(const std::vector<TranCarriagePtr>& carriages);
    void CalculateCamPose();
    IRailData* FallbackHeadRail() const;

    ITrainHeadMover& _headMover;
    IRailManager& _railManager;
    SceneNode* camPose;
    const ISaveStartLevelDataController& _startDataController;
    ILog& _log;
    float _speed = 0.0f;
    bool _ignoreMove = false;
    SubscriptionBag _subscriptions;
};

}  // namespace rr

#pragma once

#include <cstdint>
#include <vector>

#include "platform/Subscription.h"
#include "train/ITrainCarriage.h"
#include "train/ITrainMovementController.h"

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
    float Speed() const override { return speed_; }
    void SetSpeed(float speed) override { speed_ = speed; }
    bool IgnoreMove() const override { return ignoreMove_; }
    void SetIgnoreMove(bool ignoreMove) override { ignoreMove_ = ignoreMove; }
    ITrainHeadMover& HeadMover() const override { return headMover_; }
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
    void OnSortedMovers(const std::vector<TrainCarriagePtr>& carriages);
    void CalculateCamPose();
    IRailData* FallbackHeadRail() const;

    ITrainHeadMover& headMover_;
    IRailManager& railManager_;
    SceneNode* camPose_;
    const ISaveStartLevelDataController& startDataController_;
    ILog& log_;
    float speed_ = 0.0f;
    bool ignoreMove_ = false;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

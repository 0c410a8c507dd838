#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Event.h"
#include "platform/Subscription.h"
#include "tutorial/ITutorialStep.h"

namespace rr {

class ICurrencyManager;
class IGameDataSaveManager;

// Runs the tutorial steps one after the other, granting the gold each step needs, unless the
// progress store says the tutorial has already been started once.
class TutorialController {
  public:
    static constexpr std::int32_t kStepGold = 200;

    TutorialController(IGameDataSaveManager& saveDataController, ICurrencyManager& currencyManager,
                       std::vector<std::unique_ptr<ITutorialStep>> steps);
    TutorialController(const TutorialController&) = delete;
    TutorialController& operator=(const TutorialController&) = delete;

    // Starts the current step.
    void Activate();

    std::int32_t Step() const { return step_; }
    bool Completed() const { return completed_; }
    // True when a step starts, false when the last one is done: the goal line shows between.
    Event<bool>& OnRunning() { return onRunning_; }
    const std::vector<std::unique_ptr<ITutorialStep>>& Steps() const { return tutorialSteps_; }

  private:
    void Next();

    std::int32_t step_ = 0;
    std::vector<std::unique_ptr<ITutorialStep>> tutorialSteps_;
    IGameDataSaveManager& saveDataController_;
    ICurrencyManager& currencyManager_;
    bool completed_ = false;
    Event<bool> onRunning_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

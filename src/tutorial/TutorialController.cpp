/*
 * Walks the steps in list order. Starting a step grants gold, marks the tutorial as started in the
 * save data and raises the running event; the step's completion leads to the next start or to the
 * end. The completed flag comes from the data-loaded event, so loading has to precede the first
 * activation.
 */
#include "tutorial/TutorialController.h"

#include <utility>

#include "currency/ICurrencyManager.h"
#include "saveslots/IGameDataSaveManager.h"

namespace rr {

TutorialController::TutorialController(IGameDataSaveManager& saveDataController,
                                       ICurrencyManager& currencyManager,
                                       std::vector<std::unique_ptr<ITutorialStep>> steps)
    : tutorialSteps_(std::move(steps)),
      saveDataController_(saveDataController),
      currencyManager_(currencyManager) {
    subscriptions_.Add(saveDataController_.onDataLoaded().Subscribe(
        [this](const GamePlayLoadData& data) { completed_ = data.completeTutor > 0; }));
    for (const std::unique_ptr<ITutorialStep>& tutorialStep : tutorialSteps_) {
        subscriptions_.Add(tutorialStep->OnComplete().Subscribe([this] { Next(); }));
    }
}

// A step index past the list (a tutorial without steps) starts nothing, grants nothing and
// leaves the stored flag alone.
void TutorialController::Activate() {
    if (completed_ || step_ < 0 || step_ >= static_cast<std::int32_t>(tutorialSteps_.size())) {
        return;
    }
    // Paid on every start, so three steps grant 3 * 200 = 600 in all.
    currencyManager_.AddCurrency(CurrencyType::Gold, kStepGold);
    tutorialSteps_[static_cast<std::size_t>(step_)]->Activate();
    saveDataController_.UpdateTutor(1);
    onRunning_.Raise(true);
}

// With three steps the index goes 0, 1, 2, and reaching 3 ends the tutorial.
void TutorialController::Next() {
    step_ += 1;
    if (step_ < static_cast<std::int32_t>(tutorialSteps_.size())) {
        Activate();
    } else {
        completed_ = true;
        onRunning_.Raise(false);
    }
}

}  // namespace rr

#include "tutorial/TutorialController.h"

#include <utility>

#include "currency/ICurrencyManager.h"
#include "saveslots/IGameDataSaveManager.h"

namespace rr {

TutorialController::TutorialController(IGameDataSaveManager& saveDataController,
                                       ICurrencyManager& currencyManager,
                                       std::vector<std::unique_ptr<ITutorialStep>> steps)
    : tutorialSteps(std::move(steps)),
      saveDataController_(saveDataController),
      currencyManager_(currencyManager) {
    subscriptions_.Add(saveDataController_.onDataLoaded().Subscribe(
        [this](const GamePlayLoadData& data) { completed = data.completeTutor > 0; }));
    for (const std::unique_ptr<ITutorialStep>& tutorialStep : tutorialSteps) {
        subscriptions_.Add(tutorialStep->OnComplete().Subscribe([this] { Next(); }));
    }
}

// A step index past the list (a tutorial without steps) starts nothing, grants nothing and
// leaves the stored flag alone.
void TutorialController::Activate() {
    if (completed || step < 0 || step >= static_cast<std::int32_t>(tutorialSteps.size())) {
        return;
    }
    currencyManager_.AddCurrency(CurrencyType::Gold, kStepGold);
    tutorialSteps[static_cast<std::size_t>(step)]->Activate();
    saveDataController_.UpdateTutor(1);
    onRunning_.Raise(true);
}

void TutorialController::Next() {
    step += 1;
    if (step < static_cast<std::int32_t>(tutorialSteps.size())) {
        Activate();
    } else {
        completed = true;
        onRunning_.Raise(false);
    }
}

}  // namespace rr

#include "tutorial/TutorialController.h"

#include <utility>

#include "currency/ICurrencyManager.h"
#include "saveslots/IGameDataSaveManager.h"

namespace rr {

TutorialController::TutorialController(IGameDataSaveManager& saveDatacontroller,
                                       ICurrencyManager& currencyManager,
                                       std::vector<std::unique_ptr<ITutorialStep>> steps)
    : tutorialSteps(std::move(steps)),
      _saveDatacontroller(saveDatacontroller),
      _currencyManager(currencyManager) {
    _subscriptions.Add(_saveDatacontroller.onDataLoaded().Subscribe(
        [this](const GamePlayLoadData& data) { completed = data.completeTutor > 0; }));
    for (const std::unique_ptr<ITutorialStep>& tutorialStep : tutorialSteps) {
        _subscriptions.Add(tutorialStep->OnComplete().Subscribe([this] { Next(); }));
    }
}

// A step index past the list (a tutorial without steps) starts nothing, grants nothing and
// leaves the stored flag alone.
void TutorialController::Acticate() {
    if (completed || step < 0 || step >= static_cast<std::int32_t>(tutorialSteps.size())) {
        return;
    }
    _currencyManager.AddCurrency(CurrencyType::Gold, kStepGold);
    tutorialSteps[static_cast<std::size_t>(step)]->Activate();
    _saveDatacontroller.UpdateTutor(1);
    onRunning_.Raise(true);
}

void TutorialController::Next() {
    step += 1;
    if (step < static_cast<std::int32_t>(tutorialSteps.size())) {
        Acticate();
    } else {
        completed = true;
        onRunning_.Raise(false);
    }
}

}  // namespace rr

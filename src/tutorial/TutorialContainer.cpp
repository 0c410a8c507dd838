/*
 * Turns the display's controls into an ordered list of steps, hands it to the controller and ties
 * the goal line and the hint to the controller's running event. From then on presses drive the
 * steps. The handlers hold raw pointers to display objects, so those must outlive the
 * subscriptions and the steps.
 */
#include "tutorial/TutorialContainer.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tutorial/TutorialStepBase.h"
#include "ui/UiContainer.h"

namespace rr {
namespace {

// The steps in play order: each waits for one control and blocks the listed others. A control
// the display lacks is left out; a step whose own control is missing is dropped.
std::vector<std::unique_ptr<ITutorialStep>> BuildSteps(UiContainer& ui) {
    ITutorialAffected* add = ui.upgradeAddButtonTutor;
    ITutorialAffected* merge = ui.mergeButtonTutor;
    ITutorialAffected* drive = ui.trainControlPanel;
    ITutorialAffected* damage = ui.upgradeDamageButtonTutor;
    ITutorialAffected* speed = ui.upgradeSpeedButtonTutor;

    struct Plan {
        ITutorialAffected* listener;
        std::vector<ITutorialAffected*> ignore;
        std::string hint;
    };
    // The drive step blocks nothing and carries no hint text.
    const Plan plans[] = {
        {add, {merge, drive, damage, speed}, ui.addHintText},
        {merge, {add, drive, damage, speed}, ui.mergeHintText},
        {drive, {}, {}},
    };

    std::vector<std::unique_ptr<ITutorialStep>> steps;
    // Without a merge control, for example, the add and drive steps remain, and the add step
    // blocks drive, damage and speed only.
    for (const Plan& plan : plans) {
        if (plan.listener == nullptr) {
            continue;
        }
        std::vector<ITutorialAffected*> ignore;
        for (ITutorialAffected* control : plan.ignore) {
            if (control != nullptr) {
                ignore.push_back(control);
            }
        }
        std::function<void()> hint;
        if (UiTutorialHint* shown = ui.tutorialHint) {
            // The text is copied into the closure because the plans are gone once this function
            // returns. With no hint object the function stays empty, which the step checks before
            // calling it.
            hint = [shown, text = plan.hint] { shown->Show(text); };
        }
        steps.push_back(
            std::make_unique<TutorialStepBase>(*plan.listener, std::move(ignore), std::move(hint)));
    }
    return steps;
}

}  // namespace

TutorialContainer::TutorialContainer(UiContainer& uiContainer,
                                     IGameDataSaveManager& saveLoadController,
                                     ICurrencyManager& currencyManager)
    : controller_(saveLoadController, currencyManager, BuildSteps(uiContainer)) {
    UiContainer& ui = uiContainer;
    if (IUiObject* goal = ui.tutorialGoal) {
        // Hidden until the first step starts; a tutorial that is already completed raises no
        // event, so the line stays hidden.
        goal->SetActive(false);
        subscriptions_.Add(
            controller_.OnRunning().Subscribe([goal](bool running) { goal->SetActive(running); }));
    }
    if (UiTutorialHint* hint = ui.tutorialHint) {
        // The hint belongs to the tutorial: it goes with its end.
        subscriptions_.Add(controller_.OnRunning().Subscribe([hint](bool running) {
            // A true value leaves the hint alone, so this handler does not take down its text
            // between two steps.
            if (!running)
                hint->Hide();
        }));
    }
}

void TutorialContainer::Execute() {
    controller_.Activate();
}

}  // namespace rr

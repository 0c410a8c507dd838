#include "tutorial/TutorialContainer.h"

#include <memory>
#include <utility>
#include <vector>

#include "tutorial/TutorialStepBase.h"
#include "ui/UiContainer.h"

namespace rr {
namespace {

// The steps in play order: each waits for one control and blocks the listed others. A control
// the display lacks is left out; a step whose own control is missing is dropped.
std::vector<std::unique_ptr<ITutorialStep>> BuildSteps(UiContainer& ui) {
    ITutorialAffected* add = ui.upgradeAddbuttonTutor;
    ITutorialAffected* merge = ui.mergeButtonTutor;
    ITutorialAffected* drive = ui.trainControlPanel;
    ITutorialAffected* damage = ui.upgradeDamagebuttonTutor;
    ITutorialAffected* speed = ui.upgradeSpeedbuttonTutor;

    struct Plan {
        ITutorialAffected* listiner;
        std::vector<ITutorialAffected*> ignore;
    };
    const Plan plans[] = {
        {add, {merge, drive, damage, speed}},
        {merge, {add, drive, damage, speed}},
        {drive, {}},
    };

    std::vector<std::unique_ptr<ITutorialStep>> steps;
    for (const Plan& plan : plans) {
        if (plan.listiner == nullptr) {
            continue;
        }
        std::vector<ITutorialAffected*> ignore;
        for (ITutorialAffected* control : plan.ignore) {
            if (control != nullptr) {
                ignore.push_back(control);
            }
        }
        steps.push_back(std::make_unique<TutorialStepBase>(*plan.listiner, std::move(ignore)));
    }
    return steps;
}

}  // namespace

TutorialContainer::TutorialContainer(UiContainer& uiContainer,
                                     IGameDataSaveManager& saveLoadController,
                                     ICurrencyManager& currencyManager)
    : _controller(saveLoadController, currencyManager, BuildSteps(uiContainer)) {}

void TutorialContainer::Execute() {
    _controller.Acticate();
}

}  // namespace rr

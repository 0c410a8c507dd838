#pragma once

#include "tutorial/TutorialController.h"

namespace rr {

class ICurrencyManager;
class IGameDataSaveManager;
class UiContainer;

// Builds the three tutorial steps over the head-up display's controls: buy a carriage, merge
// carriages, then hold the drive control.
class TutorialContainer {
  public:
    // Built after UiContainer::Init, so the controls and their press handlers exist.
    TutorialContainer(UiContainer& uiContainer, IGameDataSaveManager& saveLoadController,
                      ICurrencyManager& currencyManager);
    TutorialContainer(const TutorialContainer&) = delete;
    TutorialContainer& operator=(const TutorialContainer&) = delete;

    // Called last at start-up, after the first level has started.
    void Execute();

    TutorialController& Controller() { return controller_; }

  private:
    TutorialController controller_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

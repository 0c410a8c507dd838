#pragma once

#include <vector>

#include "frame/PauseController.h"
#include "platform/IUiButton.h"
#include "platform/IUiFadeGroup.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"

namespace rr {

// The credits screen, opened from the pause panel: the game's name and version and the other
// people's work the build carries, with their licences. It lies over the pause panel, takes
// the pointer while it shows, and closes with its Back button or whenever the pause changes,
// so every pause opens on the pause panel itself.
class CreditsPanel {
  public:
    CreditsPanel() = default;
    CreditsPanel(const CreditsPanel&) = delete;
    CreditsPanel& operator=(const CreditsPanel&) = delete;

    // The pause panel's button that opens the screen.
    IUiButton* creditsButton = nullptr;
    // The whole screen, dimmer included.
    IUiFadeGroup* cg = nullptr;
    IUiButton* backButton = nullptr;
    // The game's name and version, and one row per component: its name and version, and its
    // licence.
    IUiText* gameText = nullptr;
    IUiText* versionText = nullptr;
    std::vector<IUiText*> componentTexts;
    std::vector<IUiText*> licenceTexts;

    void Init(PauseController& pauseController);
    void Show(bool val);

  private:
    SubscriptionBag subscriptions_;
};

}  // namespace rr

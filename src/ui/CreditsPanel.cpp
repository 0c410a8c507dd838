#include "ui/CreditsPanel.h"

#include "ui/CanvasGroupHelper.h"

namespace rr {

void CreditsPanel::Init(PauseController& pauseController) {
    // Handed the pause's value at once, so the screen starts hidden.
    subscriptions_.Add(pauseController.IsPaused().Subscribe([this](bool) { Show(false); }));
    if (creditsButton)
        subscriptions_.Add(creditsButton->OnPress().Subscribe([this] { Show(true); }));
    if (backButton)
        subscriptions_.Add(backButton->OnPress().Subscribe([this] { Show(false); }));
}

void CreditsPanel::Show(bool val) {
    if (cg)
        CanvasGroupHelper::Show(*cg, val);
}

}  // namespace rr

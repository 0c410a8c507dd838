#include "ui/CreditsPanel.h"

#include "ui/CanvasGroupHelper.h"

namespace rr {

void CreditsPanel::Init(PauseController& pauseController) {
    // Handed the pause's value at once, so the screen starts hidden.
    subscriptions_.Add(pauseController.IsPaused().Subscribe([this](bool) { Show(false); }));
    if (CreditsButton)
        subscriptions_.Add(CreditsButton->OnPress().Subscribe([this] { Show(true); }));
    if (BackButton)
        subscriptions_.Add(BackButton->OnPress().Subscribe([this] { Show(false); }));
}

void CreditsPanel::Show(bool val) {
    if (cg)
        CanvasGroupHelper::Show(*cg, val);
}

}  // namespace rr

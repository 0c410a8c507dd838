/*
 * Shows the node while a level loads and hides it once the level has loaded.
 */
#include "ui/LoadingScreen.h"

namespace rr {

void LoadingScreen::Init(ILevelManager& levelManager) {
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool) { Show(true); }));
    subscriptions_.Add(levelManager.OnLevelLoaded().Subscribe([this] { Show(false); }));
    // Needs no start event.
    Show(true);
}

void LoadingScreen::Show(bool val) {
    if (node)
        node->SetActive(val);
}

}  // namespace rr

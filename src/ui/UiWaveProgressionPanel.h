#pragma once

#include "enemies/IWaveController.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"

namespace rr {

// Shows the wave number as "wave/waves", counting from 1, and the kills of the current wave
// as "killed/total".
class UiWaveProgressionPanel {
  public:
    UiWaveProgressionPanel(IWaveController& waveController, IUiText& WaveText,
                           IUiText& enemyCountText);

  private:
    IUiText& _waveText;
    IUiText& _enemyCountText;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

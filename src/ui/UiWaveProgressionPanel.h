#pragma once

#include <cstdint>
#include <string>

#include "enemies/IWaveController.h"
#include "platform/IUiObject.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"

namespace rr {

// Shows the wave number as "wave/waves", counting from 1, and the kills of the current wave
// as "killed/total". Once the current wave is nearly cleared (kNearlyClearedPercent of its
// zombies killed) and another wave follows, it also shows how many zombies that one brings,
// so the player can get ready for it.
class UiWaveProgressionPanel {
  public:
    // The share of a wave's zombies, in percent, whose kills show the next wave's size.
    static constexpr std::int32_t kNearlyClearedPercent = 80;

    // The next wave's line: its panel, shown only while the line says something, its text,
    // and what stands before the count.
    struct NextWave {
        IUiObject* panel = nullptr;
        IUiText* text = nullptr;
        std::string prefix = "NEXT WAVE: ";
    };

    UiWaveProgressionPanel(IWaveController& waveController, IUiText& WaveText,
                           IUiText& enemyCountText, NextWave nextWave);

  private:
    void ShowNextWave(std::int32_t killed, std::int32_t total);

    IWaveController& waveController_;
    IUiText& waveText_;
    IUiText& enemyCountText_;
    NextWave next_;
    // The wave being played, or -1 before the level's first wave starts.
    std::int32_t wave_ = -1;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

/*
 * Rewrites two texts from the wave controller's events, each from its own event, so a wave start
 * leaves the kill text alone until the next OnEnemyChange.
 */
#include "ui/UiWaveProgressionPanel.h"

#include <fmt/format.h>

namespace rr {

UiWaveProgressionPanel::UiWaveProgressionPanel(IWaveController& waveController, IUiText& WaveText,
                                               IUiText& enemyCountText)
    : _waveText(WaveText), _enemyCountText(enemyCountText) {
    // Only the wave is an index; the count is written as it comes, so wave 2 with a count of 5
    // shows "3/5".
    subscriptions_.Add(
        waveController.OnWaveStart().Subscribe([this](std::int32_t wave, std::int32_t waveCount) {
            // In 64 bits, so that the largest wave number still shows one more.
            _waveText.SetText(fmt::format("{}/{}", static_cast<std::int64_t>(wave) + 1, waveCount));
        }));
    subscriptions_.Add(
        waveController.OnEnemyChange().Subscribe([this](std::int32_t killed, std::int32_t total) {
            _enemyCountText.SetText(fmt::format("{}/{}", killed, total));
        }));
}

}  // namespace rr

/*
 * Writes wave and kill counts from the wave controller's events into two texts, and decides on
 * each event whether the line about the next wave shows. That decision needs the wave index, which
 * enemy changes do not carry, so wave_ keeps it from the last wave start.
 */
#include "ui/UiWaveProgressionPanel.h"

#include <utility>

#include <fmt/format.h>

namespace rr {

UiWaveProgressionPanel::UiWaveProgressionPanel(IWaveController& waveController, IUiText& WaveText,
                                               IUiText& enemyCountText, NextWave nextWave)
    : waveController_(waveController),
      waveText_(WaveText),
      enemyCountText_(enemyCountText),
      next_(std::move(nextWave)) {
    subscriptions_.Add(
        waveController.OnWaveStart().Subscribe([this](std::int32_t wave, std::int32_t waveCount) {
            wave_ = wave;
            // In 64 bits, so that the largest wave number still shows one more.
            waveText_.SetText(fmt::format("{}/{}", static_cast<std::int64_t>(wave) + 1, waveCount));
            // A total of 0 never counts as nearly cleared, so this hides the line left from the
            // wave before.
            ShowNextWave(0, 0);
        }));
    subscriptions_.Add(
        waveController.OnEnemyChange().Subscribe([this](std::int32_t killed, std::int32_t total) {
            enemyCountText_.SetText(fmt::format("{}/{}", killed, total));
            ShowNextWave(killed, total);
        }));
    subscriptions_.Add(waveController.OnAllWavesComplete().Subscribe([this] {
        // With no wave being played, a late enemy change cannot bring the line back.
        wave_ = -1;
        ShowNextWave(0, 0);
    }));
    ShowNextWave(0, 0);
}

void UiWaveProgressionPanel::ShowNextWave(std::int32_t killed, std::int32_t total) {
    // The line needs both its panel and its text; with either one missing it is left untouched.
    if (!next_.panel || !next_.text)
        return;
    // In 64 bits, so that the largest totals cannot overflow.
    const bool nearly = total > 0 && wave_ >= 0 &&
                        static_cast<std::int64_t>(killed) * 100 >=
                            static_cast<std::int64_t>(total) * kNearlyClearedPercent;
    // With 10 zombies, 7 kills give 700 against 800 and hide the line, while 8 give 800 and show
    // it. The size is asked for only then, and an empty answer hides the panel.
    const std::optional<std::int32_t> coming =
        nearly ? waveController_.WaveEnemies(wave_ + 1) : std::nullopt;
    next_.panel->SetActive(coming.has_value());
    if (coming)
        next_.text->SetText(next_.prefix + std::to_string(*coming));
}

}  // namespace rr

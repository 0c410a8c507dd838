/*
 * Writes the level line each time a level starts loading, reading the count and round at that
 * moment. The manager and the text are captured by reference, so both must outlive the
 * subscription.
 */
#include "ui/UiLevelPanel.h"

#include <utility>

namespace rr {

UiLevelPanel::UiLevelPanel(ILevelManager& levelManager, IUiText& text, Texts texts) {
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe(
        [&levelManager, &text, texts = std::move(texts)](bool) {
            text.SetText(Line(levelManager.zoneLevelCount(), levelManager.currentRound(), texts));
        }));
}

std::string UiLevelPanel::Line(std::int32_t levelIndex, std::int32_t round, const Texts& texts) {
    // In 64 bits, so that the largest values still show one more.
    const std::string level = std::to_string(static_cast<std::int64_t>(levelIndex) + 1);
    // A negative round takes the plain form too.
    if (round <= 0)
        return texts.level + level;
    return texts.shortLevel + level + " \u2022 " + texts.round +
           std::to_string(static_cast<std::int64_t>(round) + 1);
}

}  // namespace rr

/*
 * Shows wave messages one after another through a queue and a single tween. A wave start empties
 * the queue, adds up to two messages and calls PlayNext, which takes the front one and is called
 * again when its fade completes. Clear cuts this chain at a level load, at a new wave and after
 * the last wave.
 */
#include "ui/UiWaveBanner.h"

#include <algorithm>
#include <utility>

namespace rr {

// The floor on the fade keeps the division in PlayNext away from zero. The font size is read here,
// before a message can change it.
UiWaveBanner::UiWaveBanner(ITweenService& tweens, IUiFadeGroup& group, IUiText& text, Texts texts,
                           float fadeSeconds, float holdSeconds)
    : tweens_(tweens),
      group_(group),
      text_(text),
      texts_(std::move(texts)),
      fadeSeconds_(std::max(fadeSeconds, 0.01f)),
      holdSeconds_(std::max(holdSeconds, 0.0f)),
      textSize_(text.FontSize()) {
    group_.SetBlocksInput(false);
    Clear();
}

void UiWaveBanner::Init(ILevelManager& levelManager, IWaveController& waveController) {
    waveController_ = &waveController;
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool) {
        levelStarting_ = true;
        Clear();
    }));
    subscriptions_.Add(waveController.OnWaveStart().Subscribe(
        [this](std::int32_t wave, std::int32_t) { OnWaveStart(wave); }));
    subscriptions_.Add(waveController.OnAllWavesComplete().Subscribe([this] { Clear(); }));
}

void UiWaveBanner::OnWaveStart(std::int32_t wave) {
    // Waves count from 0, so the index of the starting wave is also the shown number of the one
    // just ended: index 1 queues "WAVE 1 CLEARED", then "WAVE 2". A level resumed at index 3
    // queues only "WAVE 4", because levelStarting_ is still true.
    const bool endsAWave = !levelStarting_ && wave > 0;
    levelStarting_ = false;
    Clear();
    // In 64 bits, so that the largest wave number still shows one more.
    const std::int64_t shown = static_cast<std::int64_t>(wave) + 1;
    if (endsAWave)
        queue_.push_back(
            {texts_.startPrefix + std::to_string(wave) + texts_.clearedSuffix, textSize_});
    std::string start = texts_.startPrefix + std::to_string(shown);
    float size = textSize_;
    // Without a count the message stays "WAVE 2" at the text's own size.
    if (const std::optional<std::int32_t> count =
            waveController_ ? waveController_->WaveEnemies(wave) : std::nullopt) {
        start += texts_.countInfix + std::to_string(*count) + texts_.countSuffix;
        if (texts_.countTextSize > 0.0f)
            size = texts_.countTextSize;
    }
    queue_.push_back({start, size});
    PlayNext();
}

void UiWaveBanner::PlayNext() {
    if (queue_.empty()) {
        group_.SetAlpha(0.0f);
        return;
    }
    text_.SetText(queue_.front().text);
    text_.SetFontSize(queue_.front().size);
    // Popped before the tween starts, so that the completion finds the next message at the front.
    queue_.pop_front();
    const float fade = fadeSeconds_;
    const float total = MessageSeconds();
    IUiFadeGroup* group = &group_;
    tween_ = tweens_.FloatFromTo(
        [group, fade, total](float t) {
            // With a fade of 0.5 and a hold of 1 the total is 2: alpha is 0.5 at t = 0.25, 1 from
            // t = 0.5 to 1.5, and 0.5 again at t = 1.75.
            group->SetAlpha(std::clamp(std::min(t, total - t) / fade, 0.0f, 1.0f));
        },
        0.0f, total, total, Ease::Linear);
    tween_.OnComplete([this] { PlayNext(); });
}

void UiWaveBanner::Clear() {
    tween_.Kill();
    queue_.clear();
    group_.SetAlpha(0.0f);
}

}  // namespace rr

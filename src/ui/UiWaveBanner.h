#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "enemies/IWaveController.h"
#include "level/ILevelManager.h"
#include "platform/ITweenService.h"
#include "platform/IUiFadeGroup.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"
#include "platform/Tween.h"

namespace rr {

// The banner across the field that marks the waves: "WAVE 1 • 24 ZOMBIES" when a level's first
// wave starts (or a resumed one), then "WAVE 1 CLEARED" and "WAVE 2 • 34 ZOMBIES" at every
// wave's end, the count being the wave's designed size. Each message fades in, stays and fades
// out before the next one; the last wave's end is left to the finish panel.
class UiWaveBanner {
  public:
    struct Texts {
        std::string startPrefix = "WAVE ";
        std::string clearedSuffix = " CLEARED";
        // Between a starting wave's number and its size, and after the size.
        std::string countInfix = " \u2022 ";
        std::string countSuffix = " ZOMBIES";
        // The letters of a message with the size are smaller than the banner's own, so that it
        // keeps inside the banner on the narrowest phone; 0 keeps the banner's size.
        float countTextSize = 0.0f;
    };

    UiWaveBanner(ITweenService& tweens, IUiFadeGroup& group, IUiText& text, Texts texts,
                 float fadeSeconds, float holdSeconds);
    ~UiWaveBanner() { tween_.Kill(); }
    UiWaveBanner(const UiWaveBanner&) = delete;
    UiWaveBanner& operator=(const UiWaveBanner&) = delete;

    void Init(ILevelManager& levelManager, IWaveController& waveController);

    IUiFadeGroup& Group() const { return group_; }
    IUiText& Text() const { return text_; }
    // How long one message is shown, fades included.
    float MessageSeconds() const { return 2.0f * fadeSeconds_ + holdSeconds_; }

  private:
    void OnWaveStart(std::int32_t wave);
    void PlayNext();
    void Clear();

    ITweenService& tweens_;
    IUiFadeGroup& group_;
    IUiText& text_;
    Texts texts_;
    float fadeSeconds_;
    float holdSeconds_;
    // True from a level's start until its first wave starts: that start ends no wave.
    bool levelStarting_ = true;
    struct Message {
        std::string text;
        float size;
    };
    std::deque<Message> queue_;
    IWaveController* waveController_ = nullptr;
    // The text's own size, for the messages without a count.
    float textSize_;
    Tween tween_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

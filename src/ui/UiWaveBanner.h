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

// The banner across the field that marks the waves: "WAVE 1" when a level's first wave
// starts (or a resumed one), then "WAVE 1 CLEARED" and "WAVE 2" at every wave's end. Each
// message fades in, stays and fades out before the next one; the last wave's end is left to
// the finish panel.
class UiWaveBanner {
  public:
    struct Texts {
        std::string startPrefix = "WAVE ";
        std::string clearedSuffix = " CLEARED";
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
    std::deque<std::string> queue_;
    Tween tween_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
